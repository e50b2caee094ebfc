// The small experiment and hand drawing kept enciphered in files/testdata/
// (sample.aie, sample.aip), as the reader gives them back. The committed files
// were written once from these lists; the lists must not change unless the
// files are written again (fuzz/write_seed_files). The values that state a
// fact of the apparatus (a cell's volts, a meter's range, the room
// temperature) say which: they are the files' values, as the facts stood
// when the files were written, never read from where the facts live now.
#pragma once

// Fills experiment.components, wires, annotations and arrows (after init_global_data).
void fill_sample_experiment();
// Fills the board's elements, wires, nodes, annotations and arrows.
void fill_sample_board();
