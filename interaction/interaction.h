// The experiment area's mouse state machine and its animation timer: the
// handlers the window calls for presses, moves, releases, double clicks, the
// wheel and the timer, and the operations the other parts of the program call.
#pragma once
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/model.h"
#include "interaction/curves.h"
#include "interaction/terminal_queries.h"
#include "model/wire_queries.h"

// Press, dispatch and placing.
void handle_experiment_area_left_press(int x, int y);
void handle_experiment_area_right_press();
void cancel_pending_mouse_operation();
void show_limit_message(const std::string& text);
int hit_test_arrow(int x, int y);
int hit_test_arrow(int x, int y, ShaftDots& dots);
int hit_test_annotation(int x, int y);
void point_list_ends(const std::vector<Point>& points, int& first_x, int& first_y, int& last_x, int& last_y);

// Wire drawing.
void drop_wire_draft();
void finish_wire(const std::string& end, int flag, int x, int y);

// Deleting and recolouring.
int delete_wire_at(int x, int y);
void delete_component(int index);
int recolour_wire_at(int x, int y);

// Annotation editor.
void commit_annotation_editor();
void reset_tool_to_select();
void handle_annotation_editor_text_changed();
void handle_annotation_editor_right_press();

// Release, move and drags.
void handle_experiment_area_left_release(int x, int y);
void remove_points_near(std::vector<Point>& points, int x, int y, int r);
void handle_experiment_area_mouse_move(int x, int y);
void grab_wire_at(int x, int y, int& current_wire, int& wire_end_drag, int& wire_vertex);
void collect_component_wires(const Component& c, SavedWireSet& first, SavedWireSet& second, SavedWireSet& third);

// Double-range meters.
void update_double_range_meters();

// Double click, right release, wheel and timer.
void handle_experiment_area_double_click(int x, int y);
// What a double click asked of the whole experiment about the parts under
// the pointer: its questions about their wires (and the passes over the
// wires they took), and the passes over the parts for the ids in use.
// Counted, never timed, so that a test holds them to the pile.
struct DoubleClickWork {
  WireWork wires;
  long long id_passes = 0;
};
void handle_experiment_area_double_click(int x, int y, DoubleClickWork& work);
void handle_experiment_area_right_release(int x, int y);
void handle_experiment_area_wheel(int distance);
void handle_motor_clock_tick();

// Arrow records.
void store_arrow_draft(int x, int y);

// The panel shows component index (and so selects it).
void show_component_in_panel(int index);
