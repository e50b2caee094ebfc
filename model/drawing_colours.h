// The colours both windows draw with and pick from. The colour bar (the
// built-in pictures colour_bar and colour_bar_small, drawn by
// tools/picture_fragments.cpp and checked by resources/pictures_test.cpp)
// shows these swatches; the settings panel's six bars and the board's three
// pick the drawing colour from its pixels.
#pragma once

// The drawing colour (0xBBGGRR) new wires, annotations and arrows take until
// a colour is picked: black, on the experiment area from start-up
// (ExperimentState in model/model.h, app/startup.cpp) and on the board from
// each opening of its window (BoardUi in board/board_globals.h,
// board/qt_board_window.cpp).
inline constexpr int kStartingDrawingColour = 0x000000;

// The colour bar: two rows of ten swatches, dark tones above, bright ones
// below, as SVG colours.
inline constexpr const char* kColourBarTopRow[] = {"#000000", "#808080", "#800000", "#808000", "#008000",
                                                   "#008080", "#000080", "#800080", "#804000", "#004040"};
inline constexpr const char* kColourBarBottomRow[] = {"#404040", "#c0c0c0", "#ff0000", "#ffff00", "#00c000",
                                                      "#00ffff", "#0000ff", "#ff00ff", "#ff8000", "#0080ff"};
inline constexpr int kColourBarRows = 2;
inline constexpr int kColourBarColumns = static_cast<int>(sizeof kColourBarTopRow / sizeof kColourBarTopRow[0]);
static_assert(sizeof kColourBarBottomRow == sizeof kColourBarTopRow, "both rows hold as many swatches");

// Where a swatch (row 0 above, 1 below; column 0 at the left) lies in a bar
// of width x height px: from (left, top) to (right, bottom), right and
// bottom excluded. The swatches share the width and the height as evenly as
// whole pixels allow.
struct ColourBarSwatch {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
inline ColourBarSwatch colour_bar_swatch(int row, int column, int width, int height) {
  return {column * width / kColourBarColumns, row * height / kColourBarRows, (column + 1) * width / kColourBarColumns,
          (row + 1) * height / kColourBarRows};
}

// The grounds of the windows' palettes, in red, green and blue: the main
// window's tool box, component box and page-turn label are grey-green, the
// board's component box and page-turn label blue (its tool box grey-green
// as the main window's), and the titles of both windows' settings pages
// brown. The forms paint them (app/main_window.cpp,
// app/main_window_controls.cpp, board/qt_board_form.cpp,
// board/qt_board_window.cpp) and the page-turn pictures palette_page_N and
// board_page_N are drawn on them (tools/picture_fragments.cpp).
struct GroundColour {
  int red = 0;
  int green = 0;
  int blue = 0;
};
inline constexpr GroundColour kPaletteGround{128, 160, 128};
inline constexpr GroundColour kBoardBoxGround{0, 128, 192};
inline constexpr GroundColour kSettingsTitleGround{128, 64, 0};
