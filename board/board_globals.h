// Window, grid, preference and mouse state of the hand-drawing board. The
// board's drawing itself (elements, wires, nodes, annotations, arrows and
// counters) lives in model/model.h `board`; everything else the board keeps
// between events is here, in one Qt-free record so tests can reset it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/arrow_sizes.h"
#include "model/board_geometry.h"
#include "model/drawing_colours.h"
#include "model/geometry.h"
#include "model/model.h"
#include "platform/picture.h"

// The four drawing switches of 手绘习惯设置 when nothing is stored and after
// 一键恢复默认值: names inside the meters' and the motor's circles, the
// meters' + and - marks and the element names shown, no P at the sliders.
// BoardUi starts with them; board_settings.cpp's key table stores them.
inline constexpr int kBoardNamesInCirclesDefault = 1;
inline constexpr int kBoardShowPolesDefault = 1;
inline constexpr int kBoardShowNamesDefault = 1;
inline constexpr int kBoardShowSliderMarkDefault = 0;
// The grid is drawn whenever the board window opens (BoardUi's start and the
// window's creation, board/qt_board_window.cpp).
inline constexpr int kBoardGridShownAtOpening = 1;

// An index into a board list (1-based, 0 = none) with a flag telling whether
// the grabbed item has moved since the press.
struct BoardGrab {
  int index = 0;
  int moving = 0;
  bool operator==(const BoardGrab&) const = default;
};

// The component box's entries (board_box_tools, the pictures board_box_01
// ...): the window fills them, the box's buttons and pages count on them.
inline constexpr int kBoardBoxEntries = 15;

struct BoardUi {
  // --- grid geometry ---
  int board_grid_margin = kBoardGridMargin;
  int board_cell_width = kBoardGridStep;
  int board_cell_height = kBoardGridStep;
  int board_grid_cols = 0;  // recomputed at every redraw; always even
  int board_grid_rows = 0;
  int board_grid_left = 0;  // pixel position of grid node (0, 0)
  int board_grid_top = 0;
  int board_grid_visible = kBoardGridShownAtOpening;
  Point board_pan_offset;  // px added to every item while the drawing is dragged

  // --- pictures (loaded when the window is created) ---
  std::vector<Picture> board_symbol_pictures;  // kBoardPictureCount, indexed by shape code
  std::vector<Picture> board_box_pictures;     // the component-box entries' faces
  Picture board_scroll_down_picture;
  Picture board_scroll_up_picture;

  // --- component box and window ---
  std::vector<std::string> board_tool_buttons;    // control names of the box buttons, button order
  std::array<std::string, kBoardBoxEntries + 1> board_box_tools{};  // [1..kBoardBoxEntries] used
  int board_box_size = kBoardBoxEntries;
  int board_box_scroll = 0;
  int board_window_not_minimized = 0;
  // The general element hint is mouse.board_element_hint (model/model.h).

  // --- preferences of the board ---
  int board_names_in_circles = kBoardNamesInCirclesDefault;
  int board_show_poles = kBoardShowPolesDefault;
  int board_show_names = kBoardShowNamesDefault;
  int board_show_slider_mark = kBoardShowSliderMarkDefault;
  int board_arrow_type = kArrowDefaultType;
  int board_arrow_blade_length = kArrowDefaultBlade;
  int board_arrow_shaft_width = kArrowDefaultShaft;
  int board_drawing_colour = kStartingDrawingColour;  // 0xBBGGRR of new and recoloured items

  // --- tool ---
  std::string board_tool;  // empty = select, "导线", "删除元件及导线", "注释", "箭头", "染色" or a kind

  // --- mouse state: press ---
  Point board_press_point;  // px, last left press
  int board_press_active = 0;
  int board_wire_drawing = 0;
  Point board_wire_last_point;  // grid node of the last wire-tool press
  BoardGrab board_dragged_arrow;
  BoardGrab board_dragged_annotation;
  int board_dragged_element = 0;
  Point board_grab_origin;  // px position of the grabbed item at the press
  int board_press_deleted = 0;

  // --- annotation editor ---
  int board_annotation_input = 0;
  int board_annotation_editor_width = 0;
  int board_annotation_editor_height = 0;
  Point board_annotation_caret;
  Annotation board_annotation_draft;
  int board_annotation_pad_width = 0;
  int board_annotation_line_height = 0;

  // --- mouse state: move and release ---
  int board_arrow_drawing = 0;
  Point board_arrow_end;      // px
  Point board_drag_position;  // px
  int board_element_dragging = 0;
  int board_element_detached = 0;
  int board_panning = 0;

  // Additions by other files go below, one line each with a comment.
  FontSpec board_annotation_editor_font;  // font of 手绘注释编辑框: the settings page sets it, a commit copies it
  ShaftDots board_arrow_dots;  // dots of arrows' shafts the presses' hit tests tried; a test bounds them
};

extern BoardUi board_ui;

// Back to the values the board has when the program starts.
void reset_board_ui();
