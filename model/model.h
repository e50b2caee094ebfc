// The program's records and the global lists and values that every subsystem
// reads and writes. Lists are std::vector; values stored as indices keep
// their 1-based meaning with 0 for none and are reached through at_index().
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/drawing_types.h"
#include "base/numbers.h"
#include "model/drawing_colours.h"

struct Component {
  std::string id;
  std::string label;
  int label_is_ascii = 0;
  std::string kind;
  // state, aux_state and param1 .. param5 hold, kind by kind, what
  // kComponentFields in model/component_fields.h says.
  int state = 0;
  int aux_state = 0;
  int x = 0;
  int y = 0;
  double param1 = 0;
  double param2 = 0;
  double param3 = 0;
  double param4 = 0;
  double param5 = 0;
  int params_hidden = 0;
  int picture = 0;
  int probe1_x = 0;
  int probe1_y = 0;
  int probe2_x = 0;
  int probe2_y = 0;
  double current = 0;
  double voltage = 0;
  double reading = kNoValue;
  int in_circuit = 0;
  bool operator==(const Component&) const = default;
};
using BoardElement = Component;

struct Wire {
  int id = 0;
  std::vector<Point> points;
  int colour = 0;
  std::string end_a;
  std::string end_b;
  bool operator==(const Wire&) const = default;
};
using BoardWire = Wire;

struct Annotation {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int pad_width = 0;
  int line_height = 0;
  FontSpec font{};
  int colour = 0;
  std::string text{};  // lines separated by "\r\n"
  bool operator==(const Annotation&) const = default;
};

struct Arrow {
  int type = 0;  // 0 solid arrow, 1 line arrow
  int colour = 0;
  int blade_length = 0;
  int shaft_width = 0;
  int x = 0;
  int y = 0;
  int dx = 0;
  int dy = 0;
  bool operator==(const Arrow&) const = default;
};

// Board elements, wire points and nodes are placed by grid column and row. A
// file's positions are kept within this many cells of the grid's origin: far
// beyond any screen, and small enough that a position times the cell size is
// a pixel that later offsets cannot overflow.
inline constexpr int kBoardGridLimit = 100000;

struct BoardNode {
  Point position;
  int junction = 0;  // 1 when the node holds three or more entries in all
  std::vector<int> start_wire_ids;
  std::vector<int> end_wire_ids;
  std::vector<std::string> terminals;
  bool operator==(const BoardNode&) const = default;
};

// How one three-terminal item of a diagram build lies in the node groups.
struct DiagramLeadMark {
  std::string name;
  int variant = 0;          // 0: its three ends in three groups, the only case drawn with a third lead
  int circle_end_up = 0;    // variants 2 and 4: 1 when the "○" end became "∧"
  int circle_end_down = 0;  // variant 5: 1 when the "○" end became "∨"
  bool operator==(const DiagramLeadMark&) const = default;
};

// The element at a 1-based index, or nullptr when the index is 0 or out of range.
template <class T>
T* at_index(std::vector<T>& list, int index) {
  if (index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
  return &list[index - 1];
}
template <class T>
const T* at_index(const std::vector<T>& list, int index) {
  if (index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
  return &list[index - 1];
}

// Slots of serial_counters (1-based).
enum SerialSlot {
  kSlotPowerSupply = 1,
  kSlotSwitch,
  kSlotLamp,
  kSlotResistor,
  kSlotRheostat,
  kSlotMotor,
  kSlotAmmeter,
  kSlotVoltmeter,
  kSlotGalvanometer,
  kSlotResistanceBox,
  kSlotMultimeter,
  kSlotDoubleThrow,
  kSlotBell,
  kSlotDiode,
  kSlotTerminalPost,
  kSlotThermalLamp,
  kSlotTestStand,
  kSlotFlask
};

// The experiment area: the circuit, selection, tools and the state of a solve.
struct ExperimentState {
  std::vector<Component> components;
  std::vector<Wire> wires;
  std::vector<Annotation> annotations;
  std::vector<Arrow> arrows;
  int selected_component = 0;
  int multimeter_index = 0;
  std::array<int, 19> serial_counters{};  // [1..18] used
  int thermal_lamp_present = 0;
  std::string current_tool;
  std::array<std::string, 21> toolbox_tools{};  // [1..20] used
  int toolbox_size = 0;
  int toolbox_scroll = 0;
  int drawing_colour = kStartingDrawingColour;
  std::string edit_purpose;
  int solving = 0;
  int source_shorted = 0;
  std::string circuit_hint;
  std::string solver_message;
  int hint_hidden = 0;
  std::string tool_hint;
  int bell_sound_on = 0;
};

// The hand-drawing board's model.
struct BoardState {
  std::vector<BoardElement> board_elements;
  std::vector<BoardWire> board_wires;
  std::vector<BoardNode> board_nodes;
  std::vector<Annotation> board_annotations;
  std::vector<Arrow> board_arrows;
  Wire board_wire_draft{0, {Point{}}, 0, {}, {}};
  int selected_board_element = 0;
  std::array<int, 16> board_serial_counters{};  // [1..15] used
  int board_wire_counter = 0;
};

// Preference values read at start-up, and where the program runs from.
struct Preferences {
  int settings_panel_large = 0;
  int lamp_look_unchanged = 0;
  int meters_need_zeroing = 0;
  int burnout_text_only = 0;
  int wire_pen_width = 0;
  int terminal_mark_mode = 0;
  std::string label_display_mode;
  int large_font = 0;
  int arrow_type = 0;
  int arrow_blade_length = 0;
  int arrow_shaft_width = 0;
  int portable_settings = 0;
  std::string program_dir;
  int frame_extra_width = 0;
  int frame_extra_height = 0;
};

// Open flags and shown components of the instrument and diagram windows.
struct InstrumentWindows {
  int meter_window1_open = 0;
  int meter_window2_open = 0;
  std::string meter_window1_component;
  std::string meter_window2_component;
  int meter_window_slot = 0;
  int zero_screw_hover1 = 0;
  int zero_screw_hover2 = 0;
  int multimeter_window_open = 0;
  int resistance_box_window_open = 0;
  std::string resistance_box_id;
  int diagram_source = 0;
  int diagram_drawn = 0;
  int source_direction = 0;
  int board_front_request = 0;
};

// A copy of one wire that follows a moving component or test-stand clip:
// the moves rewrite the wire at wire_index from these saved points.
struct SavedWire {
  int wire_index = 0;  // 1-based into experiment.wires
  std::vector<Point> points;
  std::string end_a;
  std::string end_b;
  bool operator==(const SavedWire&) const = default;
};

// What a press on the experiment area grabbed; the move continues it and the
// release ends it. Every move works from the copies taken at the press.
struct CanvasDragState {
  int component_drag = 0;
  int wire_end_drag = 0;
  int wire_vertex = 0;  // 1-based point of the current wire, 0 none
  int wire_reshaped = 0;
  int current_wire = 0;  // 1-based into experiment.wires, 0 none
  std::vector<Point> wire_snapshot;
  std::vector<Component> snapshot_components;
  std::vector<Wire> snapshot_wires;
  std::vector<Annotation> snapshot_annotations;
  std::vector<Arrow> snapshot_arrows;
  int dragged_arrow = 0;
  int grab_offset_x = 0;
  int grab_offset_y = 0;
  int dragged_annotation = 0;
  int wiper_drag = 0;
  int start_value = 0;
  int clip_a_drag = 0;
  int clip_b_drag = 0;
};

// Mouse and editing state of the experiment area.
struct MouseState {
  int press_active = 0;
  int probe_dragged = 0;
  int wire_drawing = 0;
  std::string wire_start_terminal;
  std::vector<Point> wire_points;
  CanvasDragState canvas_drag_state;
  std::vector<Point> canvas_drag_points;
  int arrow_drawing = 0;
  std::array<int, 4> arrow_draft{};
  int annotation_editing = 0;
  Annotation annotation_draft;
  Point annotation_edit_offset;
  int annotation_pad_width = 0;
  int annotation_line_height = 0;
  int annotation_editor_width = 0;
  int annotation_editor_height = 0;
  int multimeter_wire_check = 0;
  std::array<std::vector<SavedWire>, 3> probe_curve_sets;
  int right_press_consumed = 0;  // the right press cancelled something; its release does nothing
  int delete_press_hit = 0;      // the last delete press removed something
  int last_mouse_x = 0;          // last move over the experiment area (the wheel has no position)
  int last_mouse_y = 0;
  int board_front_ticks = 0;
  std::string board_element_hint;
  FontSpec annotation_font;
};

extern ExperimentState experiment;
extern BoardState board;
extern Preferences prefs;
extern InstrumentWindows instruments;
extern MouseState mouse;

// Needle angles in degrees are multiplied by this exact double.
inline constexpr double radians_per_degree = 0.01745329251944;

// Gives every global its initial value: an empty model, zeroed arrays and
// counters, the default fonts.
void init_global_data();
// Releases the model at program end.
void free_global_data();

// Drops the wire selection and any wire-end or wire-point drag.
void forget_current_wire();
// Removes from `wires` every wire that drop() picks; 1 when one went. When the
// list is the experiment's, every index held into it (the drag's current
// wire and the pan's copies, the saved wires that follow a moving part) is
// renumbered to name the same wire as before, and a removed current wire is
// let go: a removal made anywhere, a solve included, never leaves a drag
// holding another wire.
int remove_wires(std::vector<Wire>& wires, const std::function<bool(const Wire&)>& drop);
// Removes the wire at a 1-based index of experiment.wires, as above.
int remove_wire(int index);
