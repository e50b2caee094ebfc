// DiagramWindow on the offscreen platform: opened from the main toolbar and
// from the board, built again by its controls and its openers, minimised and
// restored, its picture saved, and closed by each refusal.
#include "diagram/qt_diagram_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/catalogue.h"
#include "model/model.h"
#include "board/board_globals.h"
#include "board/board_tools.h"
#include "board/qt_board_window.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/bank_circuits.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/builder/testdata/ladder_circuits.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "files/experiment_text.h"
#include "files/main_toolbar.h"
#include "platform/image_view.h"
#include "platform/testdata/memory_limit.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "diagram_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

std::vector<std::string> calls;

// Each build draws the pseudo source once; the drawer's calls are noted so a
// test sees when a build ran and from which end it started.
void note_source_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                      const ComponentList& components, const PseudoTable& table, const DiagramDrawInputs& inputs, int x,
                      int y, double width, double height, int mark_mode, int lead_direction,
                      const std::string& side_text) {
  if (terminal.rfind("拟电源1", 0) == 0) calls.push_back("build from " + terminal);
  draw_diagram_node(canvas, terminal, attachment_groups, components, table, inputs, x, y, width, height, mark_mode,
                    lead_direction, side_text);
}

const diagram_fixture::WirePairs kLampWires = {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}};

class DiagramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    init_global_data();
    reset_board_ui();
    calls.clear();
    platform_hooks.message_box = [](const MessageRequest& r) {
      calls.push_back("message " + r.title + " " + r.text);
      return 0;
    };
    diagram_window_node_drawer = note_source_node;
    diagram_hooks.focus_experiment_area = [] { calls.push_back("focus area"); };
    install_diagram_window_hooks();
    board_window_hooks = BoardWindowHooks{};
    diagram_fixture::set_experiment({"电源1", "电灯1"}, kLampWires);
  }
  void TearDown() override {
    delete diagram_window;
    delete board_window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform_hooks.message_box = nullptr;
    diagram_window_node_drawer = draw_diagram_node;
    diagram_hooks.focus_experiment_area = nullptr;
    file_hooks.open_diagram_window = nullptr;
    file_hooks.raise_diagram_window = nullptr;
    file_hooks.build_simplified_diagram = nullptr;
    file_hooks.file_dialog = nullptr;
    file_hooks.yes_no_question = nullptr;
    file_hooks.picture_canvas = nullptr;
  }
  // Runs the deletions a closed window left for the event loop.
  static void finish_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static std::string caption() { return gbk_text(diagram_window->windowTitle()); }
  static int builds() {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("build from", 0) == 0; }));
  }
};

}  // namespace

TEST_F(DiagramWindowTest, FormControlsAtTheirPlaces) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  DiagramWindow& w = *diagram_window;
  EXPECT_EQ(gbk_text(w.refresh_button->text()), "刷 新");
  EXPECT_EQ(gbk_text(w.save_button->text()), "保 存");
  EXPECT_EQ(gbk_text(w.direction_label->text()), "电源正极指向：");
  ASSERT_EQ(w.direction_box->count(), 2);
  EXPECT_EQ(gbk_text(w.direction_box->itemText(0)), "左侧");
  EXPECT_EQ(gbk_text(w.direction_box->itemText(1)), "右侧");
  // At the form's own size the handler gives the designed places.
  handle_diagram_window_resized(447, 381);
  EXPECT_EQ(w.canvas_area->geometry(), QRect(4, 4, 432, 304));
  EXPECT_EQ(w.refresh_button->geometry(), QRect(268, 316, 64, 27));
  EXPECT_EQ(w.save_button->geometry(), QRect(350, 316, 64, 27));
  EXPECT_EQ(w.direction_label->geometry(), QRect(8, 318, 80, 24));
  EXPECT_EQ(w.direction_box->geometry(), QRect(88, 320, 56, 20));
  // The canvas keeps the lamp's whole diagram, 348 x 200, at any window size.
  EXPECT_EQ(w.surface.width(), 348);
  EXPECT_EQ(w.surface.height(), 200 + prefs.frame_extra_height);
  EXPECT_EQ(w.canvas->size(), QSize(348, 200 + prefs.frame_extra_height));
}

TEST_F(DiagramWindowTest, TheMainToolbarOpensTheWindowAndThenBuildsAgain) {
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_TRUE(diagram_window->isVisible());
  EXPECT_EQ(caption(), "实物图生成简化电路图");
  EXPECT_EQ(instruments.diagram_drawn, 1);
  EXPECT_EQ(diagram_pictures.size(), 59u);
  EXPECT_EQ(diagram_pictures[0].width, 34);
  EXPECT_EQ(builds(), 1);
  // The lamp across the supply: a 348 x 200 diagram, the window 15 and 77 larger.
  EXPECT_EQ(diagram_window->width() + kFormFrameWidth, 348 + 15);
  EXPECT_EQ(diagram_window->height() + kFormFrameHeight, 200 + prefs.frame_extra_height + 77);
  EXPECT_EQ(diagram_window->surface.width(), 348);
  EXPECT_EQ(diagram_image, diagram_window->surface.image());
  // The layout's lines are on the canvas: the left closing line at x 30.
  EXPECT_EQ(diagram_window->surface.pixel(30, 100) & 0xFFFFFF, 0);

  DiagramWindow* first = diagram_window;
  diagram_fixture::set_experiment({"电源1", "电灯1", "电阻1"},
                                  {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
  diagram_window->showMinimized();
  handle_main_toolbar_button(6);
  EXPECT_EQ(diagram_window, first);
  EXPECT_FALSE(diagram_window->isMinimized());
  EXPECT_EQ(builds(), 2);
  EXPECT_EQ(diagram_window->width() + kFormFrameWidth, 348 + 15);
}

TEST_F(DiagramWindowTest, TheBoardOpensTheWindowFromItsButtonAndItsMenu) {
  diagram_fixture::set_board({"电源1", "电灯1"}, kLampWires);
  experiment = ExperimentState{};
  auto* board_form = new BoardWindow;
  board_form->toolbar->actions()[6]->trigger();
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(caption(), "手绘图生成简化电路图");
  EXPECT_EQ(instruments.diagram_source, 2);
  EXPECT_EQ(builds(), 1);

  QAction* item = board_form->menu_item("生成简化电路图");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(builds(), 2);

  // Closed by the user, the window is loaded anew by the menu item.
  diagram_window->close();
  finish_deletions();
  EXPECT_EQ(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 0);
  item->trigger();
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(builds(), 3);
  EXPECT_EQ(instruments.diagram_drawn, 1);
}

TEST_F(DiagramWindowTest, RefreshAndTheDirectionBuildAgain) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  diagram_window->refresh_button->click();
  EXPECT_EQ(builds(), 2);
  emit diagram_window->direction_box->activated(1);
  EXPECT_EQ(instruments.source_direction, 1);
  EXPECT_EQ(calls.back(), "build from 拟电源1∨");
  EXPECT_EQ(builds(), 3);
  // Reopened, the window starts from the left again.
  diagram_window->close();
  finish_deletions();
  open_diagram_window();
  EXPECT_EQ(instruments.source_direction, 0);
  EXPECT_EQ(diagram_window->direction_box->currentIndex(), 0);
  EXPECT_EQ(calls.back(), "build from 拟电源1∧");
}

TEST_F(DiagramWindowTest, RestoredAfterAMinimiseWithoutANewBuild) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  const QImage shown = diagram_image.copy();
  diagram_window->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(diagram_window_was_minimized, 1);
  // Whatever happened to the canvas meanwhile, the last diagram comes back.
  diagram_window->surface.set_background(nullptr, 0x00FF00);
  diagram_window->surface.clear();
  diagram_window->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(diagram_window_was_minimized, 0);
  EXPECT_EQ(builds(), 1);
  EXPECT_EQ(diagram_window->surface.image(), shown);
  // The picture put back is not the ground of the next diagram: a switch
  // across the supply leaves the lamp's closing line at x 30 blank.
  EXPECT_EQ(diagram_window->surface.pixel(30, 120) & 0xFFFFFF, 0);
  diagram_fixture::set_experiment({"电源1", "开关1"}, {{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}});
  diagram_window->refresh_button->click();
  EXPECT_EQ(builds(), 2);
  EXPECT_EQ(diagram_window->surface.pixel(30, 120) & 0xFFFFFF, 0xFFFFFF);
}

TEST_F(DiagramWindowTest, SavesItsCanvasAsAPicture) {
  const fs::path file = fs::temp_directory_path() / ("mrv_diagram_" + std::to_string(::getpid()) + ".bmp");
  static std::string path;
  path = file.string();
  file_hooks.file_dialog = [](const FileDialogRequest& request, std::string& chosen) {
    calls.push_back("dialog " + request.title);
    chosen = path;
    return 1;
  };
  file_hooks.yes_no_question = [](const std::string& text, const std::string&) {
    calls.push_back("ask " + text);
    return 0;
  };
  file_hooks.picture_canvas = [](int type) -> const Canvas* {
    return type == 3 && diagram_window ? &diagram_window->surface : nullptr;
  };
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  diagram_window->save_button->click();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "dialog 保存电路图图片："), calls.end());
  EXPECT_EQ(calls.back(), "ask 成功保存电路图片，是否查看？");
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  const int width = static_cast<unsigned char>(bytes[18]) | static_cast<unsigned char>(bytes[19]) << 8;
  EXPECT_EQ(width, diagram_window->surface.width());
  fs::remove(file);
}

TEST_F(DiagramWindowTest, NoSupplyShowsItsMessageAndClosesTheWindow) {
  diagram_fixture::set_experiment({"电灯1"}, {});
  handle_main_toolbar_button(6);
  EXPECT_EQ(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"message 提示： " + std::string(kNoSupplyMessage), "focus area"}));
  finish_deletions();
  // Closed, the next press loads it anew.
  diagram_fixture::set_experiment({"电源1", "电灯1"}, kLampWires);
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 1);
}

TEST_F(DiagramWindowTest, ACircuitBeyondTheCapacityClosesTheWindowOnRefresh) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  QPointer<DiagramWindow> opened = diagram_window;
  // The prism: six nodes that no rule folds.
  diagram_fixture::set_prism_experiment();
  calls.clear();
  opened->refresh_button->click();
  EXPECT_EQ(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 0);
  EXPECT_TRUE(diagram_image.isNull());
  EXPECT_TRUE(diagram_pictures.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"message 提示 " + std::string(kBeyondCapacityMessage), "focus area"}));
  finish_deletions();
  EXPECT_TRUE(opened.isNull());
}

// 129 rheostats in a chain (diagram_fixture::rheostat_chain) fold, into a
// picture the window could hold, 257 records deep: one level past what the
// drawer draws. The window refuses the diagram as beyond its capacity rather
// than draw it with the innermost rheostats missing.
TEST_F(DiagramWindowTest, ADiagramNestedDeeperThanTheDrawerGoesIsRefused) {
  const auto [ids, wires] = diagram_fixture::rheostat_chain(129);
  diagram_fixture::set_experiment(ids, wires);
  const DiagramBuild build = diagram_fixture::fold_model(1);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  int width = 0, height = 0;
  diagram_picture_size(layout, width, height);
  EXPECT_TRUE(diagram_picture_fits(width, height)) << width << " x " << height;
  ASSERT_TRUE(layout.one_item_across_source);
  EXPECT_FALSE(nests_within_drawing_bound({layout.root_terminal}, build.pseudo_table));
  handle_main_toolbar_button(6);
  EXPECT_EQ(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 0);
  EXPECT_TRUE(diagram_image.isNull());
  EXPECT_EQ(calls, (std::vector<std::string>{"message 提示 " + std::string(kBeyondCapacityMessage), "focus area"}));
  finish_deletions();
}

// The whole road: an experiment of catalogue parts goes through its file text
// and comes back as a drawn diagram: the lamp and the two resistors in
// parallel above the switch and the supply.
TEST_F(DiagramWindowTest, AnExperimentReadFromItsFileTextIsDrawn) {
  init_global_data();
  const char* kinds[] = {"电源", "开关", "电灯", "电阻", "电阻"};
  int serial[20] = {};
  for (const char* kind : kinds) {
    Component c;
    init_component_record(kind, experiment.components, 1, ++serial[catalogue_entry(kind)->slot], 40, 40, c);
    experiment.components.push_back(c);
  }
  const std::vector<std::pair<std::string, std::string>> wires = {{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"},
                                                                  {"电灯1∨", "电阻1∧"}, {"电灯1∨", "电阻2∧"},
                                                                  {"电阻1∨", "电源1∨"}, {"电阻2∨", "电源1∨"}};
  for (const auto& [a, b] : wires)
    experiment.wires.push_back(Wire{static_cast<int>(experiment.wires.size()) + 1, {{0, 0}, {10, 10}}, 0, a, b});
  std::string text = build_experiment_text(1);
  init_global_data();
  parse_experiment_text(text, 1);
  ASSERT_EQ(experiment.wires.size(), 6u);
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"build from 拟电源1∧"});
  // The lamp over the supply: 348 wide, (2 + 1) grid rows + 80 high.
  EXPECT_EQ(diagram_window->surface.width(), 348);
  EXPECT_EQ(diagram_window->surface.height(), 3 * 56 + 80 + prefs.frame_extra_height);
  // The drawer drew inside the root's box, not only the layout's two lines.
  int dark = 0;
  for (int y = 30; y < 30 + 112; ++y)
    for (int x = 40; x < 310; ++x) dark += (diagram_window->surface.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(dark, 100);
}

// ---- the picture through resizes, a diagram larger than the screen, the save dialog

namespace {

// Two lamps in parallel across the supply.
const diagram_fixture::WirePairs kParallelLampWires = {
    {"电源1∧", "电灯1∧"}, {"电灯1∧", "电灯2∧"}, {"电灯1∨", "电源1∨"}, {"电灯2∨", "电源1∨"}};

// Resizes the window to an outer size, as the user's drag does.
void resize_outer(int w, int h) {
  diagram_window->resize(w - kFormFrameWidth, h - kFormFrameHeight);
  QCoreApplication::sendPostedEvents();
}

}  // namespace

class DiagramPictureTest : public DiagramWindowTest {
 protected:
  void TearDown() override {
    if (!saved_file.empty()) fs::remove(saved_file);
    DiagramWindowTest::TearDown();
  }
  // The picture 保 存 writes, read back from its file.
  QImage saved_picture() {
    static std::string path;
    saved_file = fs::temp_directory_path() / ("mrv_diagram_whole_" + std::to_string(::getpid()) + ".bmp");
    path = saved_file.string();
    file_hooks.file_dialog = [](const FileDialogRequest&, std::string& chosen) {
      chosen = path;
      return 1;
    };
    file_hooks.yes_no_question = [](const std::string&, const std::string&) { return 0; };
    file_hooks.picture_canvas = [](int type) -> const Canvas* {
      return type == 3 && diagram_window ? &diagram_window->surface : nullptr;
    };
    diagram_window->save_button->click();
    return QImage(QString::fromStdString(path), "BMP").convertToFormat(QImage::Format_RGB32);
  }
  // The whole diagram as the layout sizes it.
  static QSize diagram_size() {
    const DiagramLayout layout = plan_diagram_layout(diagram_fixture::fold_model(1), instruments.source_direction, 96,
                                                     56, prefs.frame_extra_height);
    return {layout.window_width - kDiagramFrameWidth, layout.window_height - kDiagramFrameHeight};
  }
  fs::path saved_file;
};

TEST_F(DiagramPictureTest, AResizeKeepsTheWholeDiagramOnTheCanvasAndInTheSavedPicture) {
  diagram_fixture::set_experiment({"电源1", "电灯1", "电灯2"}, kParallelLampWires);
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  const QImage whole = diagram_window->surface.image().copy();
  ASSERT_EQ(whole.size(), diagram_size());
  QScrollArea& area = *diagram_window->canvas_area;
  // Smaller than the diagram: the area scrolls over all of it.
  resize_outer(250, 200);
  EXPECT_EQ(area.geometry(), QRect(4, 4, 235, 123));
  EXPECT_EQ(area.horizontalScrollBar()->maximum(), whole.width() - area.viewport()->width());
  EXPECT_EQ(area.verticalScrollBar()->maximum(), whole.height() - area.viewport()->height());
  // Larger again: what the area shows is the diagram's top left, the supply
  // and the right-hand closing line included, and nothing was built again.
  resize_outer(355, 300);
  EXPECT_EQ(builds(), 1);
  EXPECT_EQ(diagram_window->surface.image(), whole);
  EXPECT_EQ(diagram_window->canvas->size(), whole.size());
  const QImage shown = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GE(shown.width(), 340 - area.verticalScrollBar()->width());
  EXPECT_EQ(shown, whole.copy(QRect(QPoint(0, 0), shown.size())));
  EXPECT_EQ(saved_picture(), whole);
}

// The window keeps one picture: the canvas's, shared with diagram_image, and
// drawn on again in place by a build of the same size.
TEST_F(DiagramPictureTest, TheWindowKeepsOnePictureAndDrawsOnItAgain) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  const uchar* room = diagram_window->surface.image().constBits();
  EXPECT_EQ(diagram_image.constBits(), room);
  const QImage first = diagram_image.copy();
  diagram_window->refresh_button->click();
  EXPECT_EQ(builds(), 2);
  EXPECT_EQ(diagram_window->surface.image().constBits(), room);
  EXPECT_EQ(diagram_image.constBits(), room);
  EXPECT_EQ(diagram_image, first);
  // A larger diagram: the canvas and the picture take its size together.
  diagram_fixture::set_experiment({"电源1", "电灯1", "电灯2"}, kParallelLampWires);
  diagram_window->refresh_button->click();
  EXPECT_EQ(diagram_window->surface.image().size(), diagram_size());
  EXPECT_EQ(diagram_image.constBits(), diagram_window->surface.image().constBits());
}

TEST_F(DiagramPictureTest, ADiagramLargerThanTheScreenLeavesTheWindowAndItsControlsOnTheScreen) {
  diagram_fixture::set_resistor_chain(40);
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  const QRect screen = diagram_window->screen()->availableGeometry();
  const QSize whole = diagram_size();
  ASSERT_GT(whole.width(), screen.width());
  EXPECT_TRUE(screen.contains(diagram_window->frameGeometry())) << diagram_window->frameGeometry().width();
  EXPECT_LE(diagram_window->width() + kFormFrameWidth, screen.width());
  EXPECT_LE(diagram_window->height() + kFormFrameHeight, screen.height());
  const QRect inside = diagram_window->rect();
  const std::pair<const char*, QWidget*> controls[] = {{"刷新按钮", diagram_window->refresh_button},
                                                       {"保存按钮", diagram_window->save_button},
                                                       {"电源方向组合框", diagram_window->direction_box},
                                                       {"电源方向标签", diagram_window->direction_label}};
  for (const auto& [name, control] : controls) EXPECT_TRUE(inside.contains(control->geometry())) << name;
  // The area scrolls to the diagram's far end; the picture is still the whole diagram.
  QScrollArea& area = *diagram_window->canvas_area;
  EXPECT_EQ(area.geometry(), QRect(4, 4, diagram_window->width() + kFormFrameWidth - 15,
                                   diagram_window->height() + kFormFrameHeight - 77));
  EXPECT_EQ(area.horizontalScrollBar()->maximum(), whole.width() - area.viewport()->width());
  EXPECT_EQ(diagram_window->canvas->size(), whole);
  EXPECT_EQ(diagram_window->surface.image().size(), whole);
  const QImage saved = saved_picture();
  EXPECT_EQ(saved.size(), whole);
  EXPECT_EQ(saved, diagram_window->surface.image());
  // Built again once the window is on the screen, with its frame known, it stays there.
  diagram_window->refresh_button->click();
  EXPECT_TRUE(screen.contains(diagram_window->frameGeometry()));
}

// The save dialog and the question after it belong to the diagram window, and
// only while the save runs.
TEST_F(DiagramPictureTest, TheSaveDialogAndItsQuestionBelongToTheWindow) {
  instruments.diagram_source = 1;
  open_diagram_window();
  ASSERT_NE(diagram_window, nullptr);
  static std::vector<QWidget*> owners;
  static std::string path;
  owners.clear();
  saved_file = fs::temp_directory_path() / ("mrv_diagram_owner_" + std::to_string(::getpid()) + ".bmp");
  path = saved_file.string();
  file_hooks.file_dialog = [](const FileDialogRequest&, std::string& chosen) {
    owners.push_back(dialog_parent());
    chosen = path;
    return 1;
  };
  file_hooks.yes_no_question = [](const std::string&, const std::string&) {
    owners.push_back(dialog_parent());
    return 0;
  };
  file_hooks.picture_canvas = [](int) -> const Canvas* { return &diagram_window->surface; };
  diagram_window->save_button->click();
  EXPECT_EQ(owners, (std::vector<QWidget*>{diagram_window, diagram_window}));
  EXPECT_EQ(dialog_parent(), QApplication::activeWindow());
}

// ---- diagrams too large to draw

namespace {

// A ladder behind the supply: each rung a resistor along the line and one
// back to the return rail. Its diagram grows with the square of the parts: at
// 200 parts it would take 14,508 x 5,736 pixels, past the largest picture
// drawn, while folding it takes a moment only.
std::pair<std::vector<std::string>, diagram_fixture::WirePairs> ladder(int parts) {
  std::vector<std::string> ids = {"电源1"};
  diagram_fixture::WirePairs wires;
  std::string node = "电源1∧", rail = "电源1∨";
  for (int k = 1; k <= parts / 2; ++k) {
    const std::string along = "电阻" + std::to_string(2 * k - 1), back = "电阻" + std::to_string(2 * k);
    ids.push_back(along);
    ids.push_back(back);
    wires.push_back({node, along + "∧"});
    wires.push_back({along + "∨", back + "∧"});
    wires.push_back({back + "∨", rail});
    node = along + "∨";
    rail = back + "∨";
  }
  return {ids, wires};
}

// Qt's warnings (a painter on a picture that could not be made and the like)
// while a test watches for them; the offscreen platform's notes on what it
// cannot do (raise a window) are no fault of the program's.
std::vector<std::string> qt_warnings;
void note_qt_warning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || text.startsWith(QStringLiteral("This plugin does not support")))
    return;
  qt_warnings.push_back(text.toStdString());
}

class TooLargeDiagramTest : public DiagramWindowTest {
 protected:
  void SetUp() override {
    DiagramWindowTest::SetUp();
    qt_warnings.clear();
    previous_handler_ = qInstallMessageHandler(note_qt_warning);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_handler_);
    DiagramWindowTest::TearDown();
  }
  void refuse_file_sized_ladder(int source);
  QtMessageHandler previous_handler_ = nullptr;
};

}  // namespace

TEST(DiagramPictureFits, TheLargestPictureIsBoundByItsPixels) {
  EXPECT_TRUE(diagram_picture_fits(8192, 8192));
  EXPECT_FALSE(diagram_picture_fits(8192, 8193));
  EXPECT_TRUE(diagram_picture_fits(1, kLargestDiagramPixels));
  EXPECT_FALSE(diagram_picture_fits(1, kLargestDiagramPixels + 1));
  EXPECT_FALSE(diagram_picture_fits(184428, 71816));
  EXPECT_FALSE(diagram_picture_fits(INT_MAX, INT_MAX));
  EXPECT_FALSE(diagram_picture_fits(0, 100));
  EXPECT_FALSE(diagram_picture_fits(100, -1));
}

// Opened from the experiment area's toolbar or the board's menu, a diagram
// too large to draw gets its own message before any pixel is made: the new
// window, which showed nothing, closes, and the openers load it anew.
TEST_F(TooLargeDiagramTest, AFreshWindowClosesWithItsOwnMessage) {
  const auto [ids, wires] = ladder(200);
  for (int source : {1, 2}) {
    SCOPED_TRACE(source);
    calls.clear();
    if (source == 1) {
      diagram_fixture::set_experiment(ids, wires);
      handle_main_toolbar_button(6);
    } else {
      diagram_fixture::set_board(ids, wires);
      open_simplified_diagram(2);
    }
    EXPECT_EQ(diagram_window, nullptr);
    EXPECT_EQ(instruments.diagram_drawn, 0);
    EXPECT_TRUE(diagram_image.isNull());
    EXPECT_EQ(calls, (std::vector<std::string>{"message 提示 " + std::string(kDiagramTooLargeMessage), "focus area"}));
    finish_deletions();
  }
  EXPECT_TRUE(qt_warnings.empty()) << qt_warnings.front();
  diagram_fixture::set_experiment({"电源1", "电灯1"}, kLampWires);
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 1);
}

// A ladder of 3,000 stages (6,001 parts), far past the longest the window
// draws, from the experiment area, and from the board, its return rail one
// node of 3,001 terminals: the fold takes it whole, at once, and the window
// refuses its picture as too large, as for any diagram too large; the window
// opened again draws a small one. The fold and layout of the file-sized
// ladder of 40,000 stages, on a small stack, are the builder's tests.
void TooLargeDiagramTest::refuse_file_sized_ladder(int source) {
  calls.clear();
  if (source == 1) {
    const ExperimentState ladder = diagram_fixture::ladder_experiment(3000);
    experiment.components = ladder.components;
    experiment.wires = ladder.wires;
    handle_main_toolbar_button(6);
  } else {
    diagram_fixture::put_ladder_on_board(3000, diagram_fixture::BoardRail::kOneNode, board);
    open_simplified_diagram(2);
  }
  EXPECT_EQ(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"message 提示 " + std::string(kDiagramTooLargeMessage), "focus area"}));
  finish_deletions();
  diagram_fixture::set_experiment({"电源1", "电灯1"}, kLampWires);
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(instruments.diagram_drawn, 1);
}

TEST_F(TooLargeDiagramTest, ALongLadderOnTheAreaIsFoldedAndRefusedAtOnce) { refuse_file_sized_ladder(1); }

TEST_F(TooLargeDiagramTest, ALongLadderOnTheBoardIsFoldedAndRefusedAtOnce) { refuse_file_sized_ladder(2); }

// A bank of 4,000 rheostats or double-throw switches across the supply, its
// diagram 224,136 pixels high, from the experiment area, and from the board
// with every item's end in one of the supply's two nodes: the fold takes it
// whole and the window refuses its picture as too large.
TEST_F(TooLargeDiagramTest, ABankAcrossTheSupplyIsFoldedAndRefusedAtOnce) {
  using diagram_fixture::BankEnds;
  using diagram_fixture::ChainItem;
  for (const ChainItem item : {ChainItem::kRheostat, ChainItem::kDoubleThrow})
    for (int source : {1, 2}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(item) << " " << source);
      calls.clear();
      if (source == 1) {
        const auto [ids, wires] = diagram_fixture::three_terminal_bank(item, 4000, BankEnds::kLeftAndSlider);
        diagram_fixture::set_experiment(ids, wires);
        handle_main_toolbar_button(6);
      } else {
        diagram_fixture::put_bank_on_board(item, 4000, BankEnds::kCoil, board);
        open_simplified_diagram(2);
      }
      EXPECT_EQ(diagram_window, nullptr);
      EXPECT_EQ(instruments.diagram_drawn, 0);
      EXPECT_EQ(calls,
                (std::vector<std::string>{"message 提示 " + std::string(kDiagramTooLargeMessage), "focus area"}));
      finish_deletions();
    }
}

// An open window keeps the diagram it showed, at its size, and says so; its
// controls and the openers build again, and a circuit that fits is drawn.
TEST_F(TooLargeDiagramTest, AnOpenWindowKeepsTheDiagramItShowed) {
  handle_main_toolbar_button(6);
  ASSERT_NE(diagram_window, nullptr);
  const QImage shown = diagram_image.copy();
  const QSize window = diagram_window->size();
  const auto [ids, wires] = ladder(200);
  diagram_fixture::set_experiment(ids, wires);
  const std::string kept = "message 提示 " + std::string(kDiagramTooLargeKeptMessage);
  calls.clear();
  diagram_window->refresh_button->click();
  emit diagram_window->direction_box->activated(1);
  handle_main_toolbar_button(6);
  EXPECT_EQ(calls, (std::vector<std::string>{kept, kept, kept}));
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_TRUE(diagram_window->isVisible());
  EXPECT_EQ(instruments.diagram_drawn, 1);
  EXPECT_EQ(diagram_window->size(), window);
  EXPECT_EQ(diagram_window->surface.image(), shown);
  EXPECT_EQ(diagram_image, shown);
  EXPECT_EQ(diagram_window->canvas->size(), shown.size());
  EXPECT_TRUE(qt_warnings.empty()) << qt_warnings.front();

  diagram_fixture::set_experiment(ladder(40).first, ladder(40).second);
  diagram_window->refresh_button->click();
  EXPECT_EQ(builds(), 1);
  EXPECT_NE(diagram_image.size(), shown.size());
  EXPECT_EQ(diagram_image.size(), diagram_window->surface.image().size());
}

// A picture within the bound that memory cannot hold is refused the same way
// and never drawn on; the last diagram's picture made room for it, so the
// window, left with none, closes. Run in a process of its own, started
// afresh: in one that earlier tests have used, the allocator may hold freed
// room enough for the picture within the address space already taken, and
// the picture would then be made whatever the limit.
#ifndef __SANITIZE_ADDRESS__
namespace {
[[noreturn]] void refuse_a_picture_memory_cannot_hold() {
  auto fail = [](const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::fflush(stderr);
    std::_Exit(1);
  };
  handle_main_toolbar_button(6);
  if (diagram_window == nullptr) fail("no diagram window opened");
  const auto [ids, wires] = ladder(100);  // 7,308 x 2,936 pixels, 86 MB
  diagram_fixture::set_experiment(ids, wires);
  const DiagramLayout layout = plan_diagram_layout(diagram_fixture::fold_model(1), 0, 96, 56, prefs.frame_extra_height);
  if (!diagram_picture_fits(layout.width, layout.window_height - kDiagramFrameHeight))
    fail("the picture is beyond the bound");
  calls.clear();
  {
    const MemoryLimit limit(48u << 20);
    if (!limit.set()) fail("no memory limit could be set");
    diagram_window->refresh_button->click();
  }
  if (diagram_window != nullptr) fail("the window stayed open");
  if (instruments.diagram_drawn != 0) fail("a diagram was drawn");
  if (calls != std::vector<std::string>{"message 提示 " + std::string(kDiagramTooLargeMessage), "focus area"})
    fail("not the one message and the focus back on the area");
  if (!qt_warnings.empty()) fail("the toolkit warned");
  std::fflush(stderr);
  std::_Exit(0);
}
}  // namespace
#endif

TEST_F(TooLargeDiagramTest, APictureMemoryCannotHoldIsRefusedAndNeverDrawnOn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator stops the program where an allocation would fail";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(refuse_a_picture_memory_cannot_hold(), testing::ExitedWithCode(0), "");
#endif
}

// Each opener that builds again in the open window captions it after the
// source of the diagram it then shows; a build refused as too large keeps the
// diagram it showed and its caption with it.
TEST_F(TooLargeDiagramTest, TheCaptionNamesTheSourceOfTheDiagramShown) {
  diagram_fixture::set_board({"电源1", "电灯1"}, kLampWires);
  auto* board_form = new BoardWindow;
  QAction* board_item = board_form->menu_item("生成简化电路图");
  ASSERT_NE(board_item, nullptr);
  board_item->trigger();
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(caption(), "手绘图生成简化电路图");
  handle_main_toolbar_button(6);
  EXPECT_EQ(builds(), 2);
  EXPECT_EQ(caption(), "实物图生成简化电路图");
  board_item->trigger();
  EXPECT_EQ(builds(), 3);
  EXPECT_EQ(caption(), "手绘图生成简化电路图");

  const QImage board_diagram = diagram_image.copy();
  const auto [ids, wires] = ladder(200);
  diagram_fixture::set_experiment(ids, wires);
  calls.clear();
  handle_main_toolbar_button(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"message 提示 " + std::string(kDiagramTooLargeKeptMessage)}));
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(diagram_image, board_diagram);
  EXPECT_EQ(caption(), "手绘图生成简化电路图");
  diagram_window->refresh_button->click();  // builds the experiment area's again, refused again
  EXPECT_EQ(caption(), "手绘图生成简化电路图");
  EXPECT_TRUE(qt_warnings.empty()) << qt_warnings.front();
}
