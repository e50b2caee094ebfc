// The drawer against the drawer as it stood (test_support/reference_drawer):
// the same recording, call for call, and the same attachment groups left
// behind, for whole diagrams of random circuits and of the shapes that grow
// large (drawn node by node as the layout draws them, with and without the
// tables of the drawing shared between the nodes), and for crafted tables,
// component lists, lead marks and attachment groups with names met twice,
// names of records that do not exist and marks that do not draw.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/test_support/reference_drawer.h"
#include "diagram/drawer/test_support/stand_in_pictures.h"
#include "diagram/end_to_end/drawn_diagram.h"
#include "diagram/end_to_end/random_circuits.h"
#include "diagram/end_to_end/testdata/drawing_shapes.h"
#include "platform/recording_canvas.h"

namespace {

struct Drawing {
  std::vector<std::string> calls;
  NodeGroupList attachment_groups;  // as the drawing left them
};

// The drawer as it stood; the drawer with the tables of each call, shared by
// the calls of one drawing, and shared and made at the first look-up (a
// small drawing searches its lists and never makes them).
enum class Drawer { kReference, kOwnTables, kSharedTables, kTablesAtOnce };

Drawing draw_layout(const DiagramBuild& folded, const DiagramLayout& layout, DiagramDrawInputs inputs, Drawer drawer) {
  int width = 0, height = 0;
  diagram_picture_size(layout, width, height);
  RecordingCanvas canvas(width, height);
  DiagramBuild build = folded;
  DiagramDrawLookups lookups;
  if (drawer == Drawer::kReference) inputs.node_drawer = reference_drawer::draw_diagram_node;
  lookups.tables_at_once = drawer == Drawer::kTablesAtOnce;
  if (drawer == Drawer::kSharedTables || drawer == Drawer::kTablesAtOnce) inputs.lookups = &lookups;
  draw_diagram_layout(canvas, build, layout, kDiagramCellWidth, kDiagramCellHeight, inputs);
  return {canvas.calls, build.attachment_groups};
}

// The first place where two drawings part, for the failure message.
std::string first_difference(const Drawing& a, const Drawing& b) {
  for (size_t i = 0; i < a.calls.size() && i < b.calls.size(); ++i)
    if (a.calls[i] != b.calls[i]) return "call " + std::to_string(i) + ": " + a.calls[i] + " / " + b.calls[i];
  if (a.calls.size() != b.calls.size())
    return "calls " + std::to_string(a.calls.size()) + " / " + std::to_string(b.calls.size());
  return "the attachment groups left";
}

bool same(const Drawing& a, const Drawing& b) {
  if (a.calls != b.calls || a.attachment_groups.size() != b.attachment_groups.size()) return false;
  for (size_t i = 0; i < a.attachment_groups.size(); ++i)
    if (a.attachment_groups[i].terminals != b.attachment_groups[i].terminals) return false;
  return true;
}

// Folds the model's circuit of the source and draws it in both directions
// with each drawer; "" when they agree (or the fold refuses), else where not.
std::string compare_model_drawings(int source) {
  DiagramFoldContext context;
  const DiagramBuild build = diagram_fixture::fold_model_with(source, context);
  if (build.outcome != DiagramOutcome::kDrawn) return "";
  for (int direction = 0; direction < 2; ++direction) {
    instruments.diagram_source = source;
    instruments.source_direction = direction;
    const DiagramLayout layout = plan_diagram_layout(build, direction, kDiagramCellWidth, kDiagramCellHeight, 0);
    DiagramDrawInputs inputs = diagram_fixture::model_draw_inputs(&stand_in_diagram_symbols());
    inputs.source_direction = direction;
    const Drawing reference = draw_layout(build, layout, inputs, Drawer::kReference);
    for (Drawer d : {Drawer::kOwnTables, Drawer::kSharedTables, Drawer::kTablesAtOnce}) {
      const Drawing drawn = draw_layout(build, layout, inputs, d);
      const char* which = d == Drawer::kOwnTables ? ", own tables: " : d == Drawer::kSharedTables ? ", shared: " : ", at once: ";
      if (!same(drawn, reference)) return "direction " + std::to_string(direction) + which + first_difference(drawn, reference);
    }
  }
  return "";
}

class DrawingAgainstReference : public WholeDiagramTest {};

TEST_F(DrawingAgainstReference, RandomCircuitsDrawAsBefore) {
  for (int source = 1; source <= 2; ++source)
    for (unsigned seed = 1; seed <= 150; ++seed) {
      const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
      put_on_source(source, circuit, seed);
      EXPECT_EQ(compare_model_drawings(source), "") << "source " << source << ", seed " << seed;
    }
}

// Larger random circuits, with many free circuits among them.
TEST_F(DrawingAgainstReference, LargerRandomCircuitsDrawAsBefore) {
  for (int source = 1; source <= 2; ++source)
    for (unsigned seed = 1; seed <= 6; ++seed) {
      RandomCircuitOptions o;
      o.parts = 150;
      const RandomCircuit circuit = make_random_circuit(seed, o);
      put_on_source(source, circuit, seed);
      EXPECT_EQ(compare_model_drawings(source), "") << "source " << source << ", seed " << seed;
    }
}

struct ShapeCase {
  drawing_shapes::Shape shape;
  int parts;
};

class ShapesAgainstReference : public WholeDiagramTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapesAgainstReference, DrawAsBefore) {
  const RandomCircuit circuit = drawing_shapes::make_shape(GetParam().shape, GetParam().parts);
  for (int source = 1; source <= 2; ++source) {
    put_on_source(source, circuit, 7);
    DiagramFoldContext context;
    ASSERT_EQ(diagram_fixture::fold_model_with(source, context).outcome, DiagramOutcome::kDrawn) << "source " << source;
    EXPECT_EQ(compare_model_drawings(source), "") << "source " << source;
  }
}

std::vector<ShapeCase> shape_cases() {
  std::vector<ShapeCase> cases;
  for (drawing_shapes::Shape s : drawing_shapes::kAllShapes)
    for (int parts : {12, 120}) cases.push_back({s, parts});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapesAgainstReference, ::testing::ValuesIn(shape_cases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(drawing_shapes::shape_name(info.param.shape)) + "Of" +
                                  std::to_string(info.param.parts);
                         });

// Crafted lists: records named twice (the first is drawn), members naming
// records that are not there (drawn as leaves) or later ones, parts and lead
// marks of one name twice (the first counts), attachment groups that hold a
// terminal twice or share one, and every mark mode, lead and side.
class CraftedAgainstReference : public WholeDiagramTest {};

struct CraftedLists {
  PseudoTable table;
  ComponentList components;
  std::vector<DiagramLeadMark> lead_marks;
  NodeGroupList groups;
};

CraftedLists crafted_lists(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* kinds[] = {"电阻", "电灯", "变阻器", "双掷", "开关", "电源", "多用表", "二极管"};
  const char* two_ends[] = {"∧", "∨"};
  const char* three_ends[] = {"◎", "○", "●"};
  auto leaf_id = [&] { return std::string(kinds[pick(8)]) + std::to_string(1 + pick(4)); };
  auto leaf_terminal = [&] {
    const std::string id = leaf_id();
    const bool three = id.rfind("变阻器", 0) == 0 || id.rfind("双掷", 0) == 0;
    return id + (three && pick(4) ? three_ends[pick(3)] : two_ends[pick(2)]);
  };
  CraftedLists c;
  const int records = 1 + pick(8);
  for (int i = 0; i < records; ++i) {
    const TypeSymbolEntry& entry = kTypeSymbolRegister[1 + pick(kTypeSymbolCount - 1)];
    PseudoComponent r;
    // Now and then the name of an earlier record again.
    r.name = "拟组件" + std::to_string(i > 0 && pick(5) == 0 ? 1 + pick(i) : i + 1);
    r.type_symbol = pick(10) ? entry.symbol : kTypeSeries;
    const int members = entry.members + (entry.more_members ? pick(3) : 0);
    // At most one member a record: a record drawn below it is drawn once.
    const int record_member = pick(members + 1);
    for (int k = 0; k < members; ++k) {
      if (k == record_member) {
        // An earlier record, a later one or one that is not there.
        const int n = pick(3) == 0 ? records + 1 + pick(3) : 1 + pick(records);
        r.members.push_back("拟组件" + std::to_string(n) + (pick(3) ? two_ends[pick(2)] : three_ends[pick(3)]));
      } else {
        r.members.push_back(leaf_terminal());
      }
    }
    r.sides = {pick(3) == 0 ? "" : pick(2) ? "左" : "右"};
    r.width = 1 + pick(4) + (pick(4) == 0 ? 0.5 : 0.0);
    r.height = 1 + pick(3);
    c.table.push_back(r);
  }
  for (int i = pick(12); i > 0; --i) {
    Component part;
    part.id = leaf_id();
    part.label = "R" + std::to_string(pick(100));
    part.label_is_ascii = pick(2);
    part.state = pick(4);
    c.components.push_back(part);
  }
  for (int i = pick(6); i > 0; --i)
    c.lead_marks.push_back(DiagramLeadMark{std::string(pick(2) ? "变阻器" : "双掷") + std::to_string(1 + pick(4)),
                                           pick(8), pick(3), pick(3)});
  // The groups mostly hold ends of the parts the records name, any end of
  // them, so that a leaf meets its own two or three ends in one group.
  std::vector<std::string> named;
  for (const PseudoComponent& r : c.table)
    for (const std::string& m : r.members) named.push_back(component_of_terminal(m));
  for (int g = pick(6); g > 0; --g) {
    NodeGroup group;
    for (int t = pick(7); t > 0; --t) {
      const std::string item = named[static_cast<size_t>(pick(static_cast<int>(named.size())))];
      group.terminals.push_back(pick(8) == 0 ? leaf_terminal()
                                : pick(2)    ? item + two_ends[pick(2)]
                                             : item + three_ends[pick(3)]);
    }
    c.groups.push_back(group);
  }
  return c;
}

TEST_F(CraftedAgainstReference, ListsDrawAsBefore) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 1500; ++round) {
    const CraftedLists c = crafted_lists(rng);
    const int mark_mode = static_cast<int>(rng() % 3), lead = static_cast<int>(rng() % 3);
    const std::string side = rng() % 3 == 0 ? "" : rng() % 2 ? "左" : "右";
    const std::string root = "拟组件" + std::to_string(1 + rng() % (c.table.size() + 1)) + (rng() % 2 ? "∧" : "∨");
    const std::string second = rng() % 2 ? "变阻器1◎" : "拟组件1∨";
    DiagramDrawInputs inputs;
    inputs.pictures = &stand_in_diagram_symbols();
    inputs.lead_marks = &c.lead_marks;
    inputs.source_direction = static_cast<int>(rng() % 2);
    inputs.diagram_source = rng() % 2 ? DiagramSource::kExperimentArea : DiagramSource::kBoard;
    // Two nodes one after the other, as the layout draws its nodes: with the
    // drawer as it stood, with each call's own tables, with shared tables.
    std::vector<Drawing> drawings;
    for (Drawer d : {Drawer::kReference, Drawer::kOwnTables, Drawer::kSharedTables, Drawer::kTablesAtOnce}) {
      RecordingCanvas canvas(3000, 3000);
      NodeGroupList groups = c.groups;
      DiagramDrawLookups lookups;
      lookups.tables_at_once = d == Drawer::kTablesAtOnce;
      DiagramDrawInputs in = inputs;
      if (d == Drawer::kSharedTables || d == Drawer::kTablesAtOnce) in.lookups = &lookups;
      const DiagramNodeDrawer draw =
          d == Drawer::kReference ? reference_drawer::draw_diagram_node : draw_diagram_node;
      draw(canvas, root, groups, c.components, c.table, in, 40, 40, 800, 300, mark_mode, lead, side);
      draw(canvas, second, groups, c.components, c.table, in, 40, 500, 200, 60, mark_mode, lead, side);
      drawings.push_back({canvas.calls, groups});
    }
    ASSERT_TRUE(same(drawings[1], drawings[0])) << "round " << round << ": " << first_difference(drawings[1], drawings[0]);
    ASSERT_TRUE(same(drawings[2], drawings[0])) << "round " << round << ": " << first_difference(drawings[2], drawings[0]);
    ASSERT_TRUE(same(drawings[3], drawings[0])) << "round " << round << ": " << first_difference(drawings[3], drawings[0]);
  }
}

}  // namespace
