// Annotations of two fonts on one image canvas, as the area measures each
// one's box (the box that is drawn and saved) and draws it: each font's
// long lines are laid out in parts the canvas keeps per font, and a font met
// again after another was made draws and measures as on a canvas that has
// known only it.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>

#include "base/test_texts.h"
#include "controls/annotation_font.h"
#include "experiment_view/view.h"
#include "model/model.h"
#include "platform/gui_test_app.h"
#include "platform/qt_canvas.h"

namespace {

Annotation annotation(const char* face, int size, int bold, int x, int y, const std::string& text) {
  Annotation a;
  a.x = x;
  a.y = y;
  a.font.name = face;
  a.font.size = size;
  a.font.bold = bold;
  a.colour = 0x0000FF;
  a.text = text;
  return a;
}

// The box fields filled as the program fills them before drawing.
void measure(Annotation& a, Canvas& canvas) {
  measure_annotation_box(a.text, canvas, a.font, a.width, a.height, a.pad_width, a.line_height);
}

std::array<int, 4> box(const Annotation& a) { return {a.width, a.height, a.pad_width, a.line_height}; }

struct Drawn {
  Annotation measured;
  QImage image;
};

Drawn measured_and_drawn(const Annotation& a, QtCanvas& canvas) {
  Drawn drawn{a, QImage()};
  measure(drawn.measured, canvas);
  canvas.clear();
  draw_annotation(canvas, drawn.measured);
  drawn.image = canvas.image();
  return drawn;
}

// A long line in 宋体 (Latin letters that kern, and Chinese: 90 units, laid
// out in parts) under a short one, and a long line in a bold Arial of
// another size: measured and drawn in turn on one canvas, twice, either one
// first, each has the box and the picture it has on a canvas of its own.
TEST(AnnotationsOnOneCanvas, EachMeasuredAndDrawnAsOnACanvasOfItsOwn) {
  ensure_gui_application();
  const Annotation song = annotation("宋体", 12, 0, 5, 4, repeated("AV To 电阻 ", 110) + "\r\n电源");
  const Annotation arial = annotation("Arial", 15, 1, 12, 9, repeated("Lamp灯 WAVE ", 144));
  const auto on_its_own = [](const Annotation& a) {
    QtCanvas own(1800, 60);
    return measured_and_drawn(a, own);
  };
  const Drawn alone[] = {on_its_own(song), on_its_own(arial)};
  QImage blank = alone[0].image;
  blank.fill(Qt::white);
  for (const Drawn& drawn : alone) ASSERT_TRUE(drawn.image != blank);

  for (const bool song_first : {true, false}) {
    QtCanvas shared(1800, 60);
    const int first = song_first ? 0 : 1;
    for (int turn = 0; turn < 4; ++turn) {
      const int which = (first + turn) % 2;
      SCOPED_TRACE(::testing::Message() << (song_first ? "宋体 first" : "Arial first") << ", turn " << turn);
      const Drawn drawn = measured_and_drawn(which == 0 ? song : arial, shared);
      EXPECT_EQ(box(drawn.measured), box(alone[which].measured));
      EXPECT_TRUE(drawn.image == alone[which].image);
    }
  }
}

}  // namespace
