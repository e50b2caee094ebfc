// The colours both windows draw with and pick from. The colour bar (the
// built-in pictures colour_bar and colour_bar_small, drawn by
// tools/picture_fragments.cpp) shows these swatches; the settings panel's
// six bars and the board's three pick the drawing colour from its pixels.
#pragma once

// The colour bar: two rows of ten swatches, dark tones above, bright ones
// below, as SVG colours.
inline constexpr const char* kColourBarTopRow[] = {"#000000", "#808080", "#800000", "#808000", "#008000",
                                                   "#008080", "#000080", "#800080", "#804000", "#004040"};
inline constexpr const char* kColourBarBottomRow[] = {"#404040", "#c0c0c0", "#ff0000", "#ffff00", "#00c000",
                                                      "#00ffff", "#0000ff", "#ff00ff", "#ff8000", "#0080ff"};
