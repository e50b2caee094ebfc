/*
 * Fills the global experiment and board with two fixed models, a circuit and a hand drawing. Both
 * fills assign whole lists, replacing earlier contents; part and note set the common fields, and
 * the kind's own values follow. Experiment wires and board nodes name a terminal by the
 * component's id plus a mark, so an id and its terminal names must change together.
 */
#include "files/sample_model.h"

#include "model/model.h"
#include "model/picture_geometry.h"
#include "base/gbk.h"

namespace {

// The label's flag is worked out here, so it follows a changed label; fields not set here keep
// Component's defaults until the caller fills them.
Component part(const std::string& id, const std::string& kind, const std::string& label, int picture, int x, int y) {
  Component c;
  c.id = id;
  c.kind = kind;
  c.label = label;
  c.label_is_ascii = is_single_byte_text(label);
  c.picture = picture;
  c.x = x;
  c.y = y;
  c.reading = 0;  // solve results are not stored
  return c;
}

Annotation note(int x, int y, const std::string& text, const std::string& font_name, int size) {
  Annotation a;
  a.x = x, a.y = y, a.width = 180, a.height = 44, a.pad_width = 8, a.line_height = 20;
  a.font.name = font_name;
  a.font.size = size;
  a.text = text;
  return a;
}

}  // namespace

void fill_sample_experiment() {
  Component source = part("电源1", "电源", "电源", 28, 60, 300);
  source.state = 4, source.param1 = 6;  // four dry cells of 1.5 V each
  Component sw = part("开关1", "开关", "S1", 3, 220, 300);
  sw.state = 1;
  Component resistor = part("电阻1", "电阻", "R1", 13, 360, 300);
  resistor.param2 = 5;
  Component rheostat = part("变阻器1", "变阻器", "R2", 14, 360, 160);
  // The three values agree: 37 hundredths of 50 is 18.5, so changing one means working out the
  // others again.
  rheostat.state = 37, rheostat.param2 = 50, rheostat.param3 = 18.5;
  Component lamp = part("电灯1", "电灯", "L1", 5, 520, 160);
  lamp.param2 = 10, lamp.param4 = 6;
  Component ammeter = part("理想电流表1", "流表双", "A1", 23, 520, 300);
  // On its small range of 0.6 A, the needle at rest.
  ammeter.aux_state = 2, ammeter.param1 = picture_geometry::kMeterRestAngle, ammeter.param3 = 0.6;
  Component meter = part("理想电压表2", "压表双", "V1", 24, 680, 300);
  meter.aux_state = 1, meter.param1 = 232.6, meter.param4 = 15;  // a zero error; on its large range of 15 V
  Component multimeter = part("多用表1", "多用表", "多用表1", 0, 700, 20);
  multimeter.state = 1, multimeter.aux_state = 1, multimeter.param1 = 222.6, multimeter.param2 = 90;
  multimeter.probe1_x = 699, multimeter.probe1_y = 368, multimeter.probe2_x = 777, multimeter.probe2_y = 368;
  Component flask = part("电热烧瓶1", "电热烧瓶", "R3", 70, 60, 120);
  // The oil at room temperature, 20 degrees, as a file saves it.
  flask.param2 = 5, flask.param5 = 20, flask.params_hidden = 1;
  experiment.components = {source, sw, resistor, rheostat, lamp, ammeter, meter, multimeter, flask};

  // Points must meet the components: the switch at 220, 300 is joined at 220, 320 and 280, 320.
  // The last wire has no points and an empty second end.
  experiment.wires = {
      Wire{0, {{120, 320}, {220, 320}}, 255, "电源1∧", "开关1∨"},
      Wire{0, {{280, 320}, {360, 320}}, 0, "开关1∧", "电阻1∨"},
      Wire{0, {{420, 320}, {470, 320}, {470, 200}, {400, 200}}, 16711680, "电阻1∧", "变阻器1左∧"},
      Wire{0, {{440, 180}, {520, 180}}, 0, "变阻器1右∨", "电灯1∨"},
      Wire{0, {}, 65280, "电灯1∧", ""},
  };
  // The first text holds a line break and a ★, which also separates annotation fields in the file
  // text, so a save must keep it apart from a separator.
  experiment.annotations = {note(40, 20, "串联电路\r\nU=6V★I=?", "宋体", 12), note(300, 420, "R1 = 5Ω", "Arial", 10)};
  experiment.annotations[0].font.bold = 1;
  experiment.annotations[1].colour = 255;
  experiment.arrows = {Arrow{0, 255, 12, 3, 300, 400, -40, -60}};
}

void fill_sample_board() {
  // Board positions are small units, and each element spans two across: the source at x 2 meets
  // its wire at x 4.
  Component source = part("电源1", "电源", "E", 1, 2, 3);
  Component sw = part("开关1", "开关", "S1", 5, 6, 3);
  sw.state = 1;
  Component resistor = part("电阻1", "电阻", "R1", 25, 10, 3);
  resistor.param2 = 5;
  Component lamp = part("电灯2", "电灯", "L2", 21, 6, 8);
  lamp.state = 3;
  board.board_elements = {source, sw, resistor, lamp};

  // These wires leave their terminal names empty; the nodes below refer to them by id (1, 2, 5),
  // not by place in the list.
  board.board_wires = {
      Wire{1, {{4, 3}, {6, 3}}, 0, "", ""},
      Wire{2, {{8, 3}, {10, 3}}, 0, "", ""},
      Wire{5, {{12, 3}, {12, 8}, {8, 8}}, 255, "", ""},
  };
  BoardNode a;
  a.position = {4, 3};
  a.start_wire_ids = {1};
  a.terminals = {"电源1∧"};
  BoardNode b;
  b.position = {8, 3};
  b.junction = 1;
  b.start_wire_ids = {2};
  b.end_wire_ids = {1};
  b.terminals = {"开关1∧", "电灯2∨"};
  BoardNode c;
  c.position = {12, 8};
  c.start_wire_ids = {5};
  board.board_nodes = {a, b, c};
  board.board_annotations = {note(30, 300, "手绘电路图", "黑体", 14)};
  board.board_arrows = {Arrow{0, 0, 10, 2, 90, 60, 30, 30}};
}
