// Terminal positions, bodies and probe handles of the experiment-area
// pictures, and the hit tests over them.
#pragma once
#include <limits>
#include <string>

// index is 1-based into experiment.components; an invalid index hits nothing.
int hit_test_terminal(int index, int X, int Y, std::string& terminal, int& point_x, int& point_y, int* range = nullptr);
int hit_test_component(int index, int X, int Y);
int hit_test_multimeter_probe(int index, int X, int Y);
// 1 when (X, Y) lies on a rheostat's slider, where a press grabs the wiper
// and the wheel turns it: the slider picture's columns and the one past its
// right edge, its rows but the last.
int hit_test_rheostat_wiper(const struct Component& c, int X, int Y);
// The test stand's clip under (X, Y): 1 for the clip of the ∧ terminal (at
// x + `state`), 2 for the clip of the ∨ terminal (at x + `aux_state`, less
// its first 4 columns), tried in that order; 0 for none. Each reaches one
// column right of its picture and one row below it.
int hit_test_stand_clip(const struct Component& c, int X, int Y);

// Where a part placed with the palette stands from the press that places it:
// its x, y are the press point less (dx, dy), so that the press falls near
// the middle of its picture. The experiment area's press places with it, and
// tests place parts where they want them through it. 0 for a kind the
// palette does not place.
int placement_offset(const std::string& kind, int& dx, int& dy);

// The attachment point of a terminal name of a component (its end text after
// the id), used when wires follow a moved component; 0 when it has none.
int terminal_point(const struct Component& c, const std::string& end, int& point_x, int& point_y);

// The dots of arrows' shafts a hit test tries, counted; it tries no more
// than `most`, and an arrow whose dots it may no longer try is not hit.
// However long a file made a shaft, a press's reach holds only a few of its
// dots: a test gives a small `most`, so that a hit test that tried more
// fails it at once rather than walking hundreds of millions of dots.
struct ShaftDots {
  long long tried = 0;
  long long most = std::numeric_limits<long long>::max();
};
