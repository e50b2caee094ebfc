// Wire curves and the wires that follow a moving terminal: the smoothing of a
// drawn wire into a spline sampled every 5 px, the saved copies of wires that
// a moving component or test-stand clip drags along, and the lifting of the
// multimeter's probes off a terminal that starts to move.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"

using SavedWireSet = std::vector<SavedWire>;

void smooth_wire_points(const std::vector<Point>& points, std::vector<Point>& out);
void sample_bezier_curve(const std::vector<Point>& knots, double step, std::vector<Point>& out);
void compute_curve_control_points(const std::vector<Point>& knots, std::vector<Point>& first,
                                  std::vector<Point>& second);
void solve_control_point_system(const std::vector<double>& rhs, std::vector<double>& solution);
double point_distance(const Point& a, const Point& b);

void save_wires_at_terminal(const std::string& terminal, SavedWireSet& first, SavedWireSet& second,
                            SavedWireSet& third);
// The same into mouse.probe_curve_sets.
void save_wires_at_terminal(const std::string& terminal);
void remove_multimeter_probe_wires(const std::string& terminal, int dx);
void lift_multimeter_probe(int wire_index, int& flag_up, int& flag_down);
void remove_wires_on_lifted_probes(int flag_up, int flag_down);
void shift_saved_wires(int dx, int dy);
void rename_component_in_wires(const std::string& old_id, const std::string& new_id);

// Empties the three sets of mouse.probe_curve_sets.
void clear_probe_curve_sets();
// 1 when the end is one of the multimeter's probe terminals.
int is_probe_terminal(const std::string& end);
