#include "diagram/drawer/test_support/drawer_fixture.h"

#include <algorithm>
#include <cstdio>

#include "diagram/drawer/test_support/stand_in_pictures.h"

void DrawerTest::SetUp() {
  init_global_data();
  inputs.pictures = &stand_in_diagram_symbols();
}

void DrawerTest::TearDown() { init_global_data(); }

void DrawerTest::draw(const std::string& terminal, int x, int y, double w, double h, int mark_mode, int lead,
                      const std::string& side) {
  inputs.lead_marks = &lead_marks;
  inputs.multimeter_components = &area_components;
  draw_diagram_node(canvas, terminal, groups, records, table, inputs, x, y, w, h, mark_mode, lead, side);
}

void DrawerTest::add_record(const std::string& symbol, const TextArray& members, double width, double height,
                            const TextArray& sides) {
  PseudoComponent r;
  r.name = "拟组件" + std::to_string(table.size() + 1);
  r.type_symbol = symbol;
  r.members = members;
  r.sides = sides;
  r.width = width;
  r.height = height;
  table.push_back(r);
}

std::vector<std::string> calls_of(const RecordingCanvas& canvas, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& c : canvas.calls_named(name))
    out.push_back(c.size() > name.size() ? c.substr(name.size() + 1) : "");
  return out;
}

std::string unordered_line(const std::string& line) {
  int x1, y1, x2, y2;
  if (std::sscanf(line.c_str(), "%d %d %d %d", &x1, &y1, &x2, &y2) != 4) return line;
  if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2);
}

std::vector<std::string> unordered_lines(const RecordingCanvas& canvas, std::vector<std::string>* dots) {
  std::vector<std::string> lines;
  int pen = 0;
  for (const std::string& c : canvas.calls) {
    int x1, y1;
    if (std::sscanf(c.c_str(), "pen %d", &pen) == 1) continue;
    if (c.rfind("line ", 0) != 0) continue;
    if (dots && pen == 5 && std::sscanf(c.c_str(), "line %d %d", &x1, &y1) == 2) {
      dots->push_back("D " + std::to_string(x1) + " " + std::to_string(y1));
      continue;
    }
    lines.push_back(unordered_line(c.substr(5)));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}
