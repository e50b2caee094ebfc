// A classroom bench on the experiment area: one component of every kind in a
// working circuit, and a crowded version of it for timing the redraw.
#pragma once

// Replaces the model by the every-kind circuit (18 components).
void build_every_kind_bench();
// The every-kind circuit squeezed into an area of the given size, and more
// lamps, resistors and switches on their own wires, up to count components.
void build_crowded_bench(int count, int width, int height);
// Every power-supply look (cell codes 0-7, both orientations) with a
// short showing, lamps and thermal lamps in their states up to burnt, and
// the zeroing marker: drawn as is, not solved.
void build_looks_bench();
// Gives every built-in picture that failed to load a plain stand-in of its
// size, so that drawing costs the same without the program's resources.
void fill_missing_pictures();
