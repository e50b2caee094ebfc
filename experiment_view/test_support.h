// Shared set-up of the drawing tests: a clean model, named stand-in pictures
// of the built-in sizes, and recording canvases as the main window's.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/recording_canvas.h"

// A recording canvas that starts from the canvas defaults, whatever canvas
// lived at its address before.
struct TestCanvas : RecordingCanvas {
  TestCanvas(int width = 800, int height = 600);
};

// A picture named name of the given size, filled white.
Picture dummy_picture(const std::string& name, int width, int height);
// Fills `pictures` with stand-ins named "component_05", "fire", "flask_3" ...
void install_dummy_pictures();

// A clean program with recording canvases as 后台画板 and 显示画板 and a
// hint box that keeps what was written into it.
struct ViewFixture {
  TestCanvas back{621, 502};
  TestCanvas display{621, 502};
  ViewFixture();
  ~ViewFixture();
  Component& add(const std::string& kind, int x, int y);
};
extern std::vector<std::string> hint_box_texts;

// The recorded calls that contain text, in order.
std::vector<std::string> calls_containing(const RecordingCanvas& canvas, const std::string& text);
