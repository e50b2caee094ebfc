#include "experiment_view/canvas_state.h"

#include <gtest/gtest.h>

#include <new>

#include "base/test_printers.h"
#include "platform/recording_canvas.h"

// A canvas made where an earlier one lived starts from the defaults, not from
// what was set on the earlier one.
TEST(CanvasSettings, GoWithTheirCanvas) {
  alignas(RecordingCanvas) unsigned char place[sizeof(RecordingCanvas)];
  auto* earlier = new (place) RecordingCanvas(10, 10);
  set_pen(*earlier, 3, 0x0000FF, PenStyle::Dot);
  set_brush_colour(*earlier, 0x00FF00);
  set_text_colour(*earlier, 0xFF0000);
  set_font_size_bold(*earlier, 20, 1);
  earlier->~RecordingCanvas();
  auto* later = new (place) RecordingCanvas(10, 10);
  const CanvasSettings s = later->settings;
  later->~RecordingCanvas();
  const CanvasSettings defaults;
  EXPECT_EQ(s.pen_width, defaults.pen_width);
  EXPECT_EQ(s.pen_colour, defaults.pen_colour);
  EXPECT_EQ(s.pen_style, defaults.pen_style);
  EXPECT_EQ(s.brush_colour, defaults.brush_colour);
  EXPECT_EQ(s.text_colour, defaults.text_colour);
  EXPECT_EQ(s.font, defaults.font);
}
