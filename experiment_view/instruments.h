// The behaviour of the instrument windows (meter close-ups, multimeter
// window, resistance-box dial), drawn on their canvases through Canvas. The
// Qt windows own the canvases and fill the surfaces; tests use recording
// canvases.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "experiment_view/view_hooks.h"

// A meter close-up's or the multimeter window's: the face is drawn on the
// back canvas and copied to the front one, and the window is named after the
// component it shows.
struct InstrumentSurfaces {
  Canvas* back = nullptr;
  Canvas* front = nullptr;
  void (*set_caption)(const std::string& gbk_text) = nullptr;
};
// The resistance box's: the dial is drawn straight on the window's canvas and
// its value written in the window's status bar. The opener names the window.
struct ResistanceBoxSurfaces {
  Canvas* front = nullptr;
  void (*set_status)(const std::string& gbk_text) = nullptr;
};

// A window's title bar shows one line: across the widest screen of a school
// (3,840 pixels) some 500 characters of the narrowest title font, far fewer
// Chinese ones. A caption is never given more: a label may be as long as a
// file (16 MB), and the window system refuses a title that long, which ends
// the toolkit's connection to it and the program.
inline constexpr int kLongestWindowCaption = 512;

// The caption of a window named after a component: the label between the
// caption's fixed parts, the label cut (never inside a character) so that
// the whole caption is at most kLongestWindowCaption characters.
std::string instrument_window_caption(const std::string& before, const std::string& label, const std::string& after);
// The ending of the caption of a part's settings window, after its label:
// the multimeter's window as its right release opens it and as its face is
// drawn, and the resistance box's window as the settings panel opens it.
inline constexpr const char* kSettingsWindowEnding = "设置面板";

// [1] and [2]: the two meter close-ups, by the numbers the close-ups go by
// everywhere (1 and 2); [0] is never filled.
extern std::array<InstrumentSurfaces, 3> meter_window_surfaces;
extern InstrumentSurfaces multimeter_window_surfaces;
extern ResistanceBoxSurfaces resistance_box_surfaces;

// ---- meter close-ups -----------------------------------------------------------

// Where a close-up stands on the screen, by its left edge: alone, centred on
// the screen's middle; or beside the other close-up, the one being opened
// left of the middle and the other right of it, a gap apart. The close-up
// window is kMeterCloseUpWidth wide (its form's size, frame included).
inline constexpr int kMeterCloseUpWidth = 456;
inline constexpr int kMeterCloseUpGap = 6;
enum class CloseUpPlace { kAlone, kOpenedBesideOther, kOtherBesideOpened };
int meter_close_up_left(CloseUpPlace place);

void draw_enlarged_meter_face(int n);
void update_zero_screw_hover(int n, int x, int y);
void adjust_meter_zero(int n);
// Places the close-ups with window n as the one being opened.
void place_meter_windows(int n);
void handle_meter_window_created(int n);
void handle_meter_window_destroyed(int n);
// The front canvas and window heights of a close-up for the zeroing
// preference: the face alone, or down to below the zero screw; the window is
// kMeterCloseUpMargin taller than its canvas (before the frame's share).
inline constexpr int kMeterCloseUpScrewCanvasHeight = 310;
inline constexpr int kMeterCloseUpMargin = 40;
int meter_front_canvas_height();
int meter_window_height();
// Gives an open close-up the heights of the zeroing preference and draws it
// again (after the preference changed).
void fit_meter_close_up(int n);

// ---- multimeter window -----------------------------------------------------------

struct MultimeterWindowState {
  Picture multimeter_face_picture;
  std::vector<Picture> window_dial_pictures;   // 20
  std::vector<Picture> window_screw_pictures;  // 10
  int window_dial_position = 1;
  int window_screw_position = 1;
  double window_rest_angle = 0;
  double window_ohm_swing = 0;
  int selector_knob_inside = 0, selector_knob_upper = 0;
  int ohm_knob_inside = 0, ohm_knob_upper = 0;
  int needle_screw_inside = 0, needle_screw_upper = 0;
};
extern MultimeterWindowState multimeter_window;

// The control of the face under a point: 0 none, 1 selector knob, 2 ohm zero
// knob, 3 needle zero screw; upper is 1 for the upper half.
int multimeter_control_at(int x, int y, int& upper);
void handle_multimeter_window_created();
void handle_multimeter_window_destroyed();
void handle_multimeter_face_mouse_move(int x, int y, int key_state = 0);
void handle_multimeter_face_left_press(int x, int y, int key_state = 0);
void draw_multimeter_window_face();
void draw_selector_turn_arrows(int mode);
void draw_ohm_knob_turn_arrows(int mode);
void draw_needle_screw_turn_arrows(int mode);

// ---- resistance-box window ----------------------------------------------------------

struct ResistanceBoxState {
  Picture panel_picture;
  std::vector<Picture> resistance_box_pictures;  // 10: digits 0..9
  int resistance_box_dial_drawn = 0;
  std::array<int, 5> resistance_box_digits{};  // tenths, units, tens, hundreds, thousands
  std::string pressed_knob;
  int pressed_knob_sector = -1;
};
extern ResistanceBoxState resistance_box;

// The five places of a value as the dial shows them: tenths, units, tens,
// hundreds, thousands.
std::array<int, 5> resistance_box_dial_digits(double value);
void draw_resistance_box_dial(double value);
void hit_test_resistance_knob(int x, int y, std::string& knob, int& sector);
int turn_knob_digit(int digit, int press_sector, int release_sector);
void handle_resistance_box_window_created();
void handle_resistance_box_window_destroyed();
void handle_resistance_box_left_press(int x, int y);
void handle_resistance_box_left_release(int x, int y);
