#include "diagram/drawer/test_support/drawer_fixture.h"

#include "diagram/builder/common/diagram_globals.h"

void DrawerTest::SetUp() {
  init_global_data();
  diagram_pictures.clear();
  for (int k = 1; k <= kDiagramSymbolCount; ++k) {
    Picture p;
    p.name = std::string("diagram_symbol_") + (k < 10 ? "0" : "") + std::to_string(k);
    p.width = 34;
    p.height = 24;
    p.pixels.assign(34 * 24, 0xFFFFFF);
    diagram_pictures.push_back(p);
  }
}

void DrawerTest::TearDown() {
  diagram_pictures.clear();
  init_global_data();
}

void DrawerTest::draw(const std::string& terminal, int x, int y, double w, double h, int mark_mode, int lead,
                      const std::string& side) {
  draw_diagram_node(canvas, terminal, groups, 1, records, table, x, y, w, h, mark_mode, lead, side);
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
  for (const std::string& c : canvas.calls_named(name)) out.push_back(c.size() > name.size() ? c.substr(name.size() + 1) : "");
  return out;
}
