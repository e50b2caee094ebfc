/*
 * Checks tool switching and the annotation commit without a window. Fake hooks write into the
 * global tlog, which also plays the editor, while recording canvases take the drawing calls. SetUp
 * gives each test a fresh log, fresh hooks and reset board state; the test then calls the real
 * functions and compares tlog, board_ui, board and the recorded canvas calls with what is
 * expected.
 */
#include "board/board_tools.h"

#include <gtest/gtest.h>

#include <map>

#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/testdata/board_places.h"
#include "model/testdata/record_printers.h"
#include "platform/recording_canvas.h"

namespace {

// The lists keep calls in order, while pointers keeps the last value per control. The editor
// fields are input set by a test and also output changed by the hooks.
struct ToolsLog {
  std::vector<int> pages;
  std::map<std::string, int> pointers;
  std::vector<std::string> hints;
  std::vector<std::vector<int>> checks;
  int box_unchecks = 0;
  // The editor.
  int visible = 0;
  std::string text;
  int left = 0, top = 0, width = 0, height = 0;
  int hides = 0;
};
// Global because the hooks are plain function pointers: a lambda that captured a log could not be
// assigned to them.
ToolsLog tlog;

void install_hooks() {
  BoardWindowHooks& h = board_window_hooks;
  // Starting from an empty table leaves the hooks not set below null, draw_arrow among them.
  h = BoardWindowHooks{};
  h.set_board_page = [](int page) { tlog.pages.push_back(page); };
  h.set_pointer = [](const std::string& control, int pointer) { tlog.pointers[control] = pointer; };
  h.set_hint_text = [](const std::string& text) { tlog.hints.push_back(text); };
  h.check_tool_buttons = [](int s, int w, int e) { tlog.checks.push_back({s, w, e}); };
  h.uncheck_box_buttons = [] { ++tlog.box_unchecks; };
  h.editor_visible = [] { return tlog.visible; };
  h.hide_editor = [] {
    // Makes a second commit return early, as happens in reset_board_tool_to_select.
    tlog.visible = 0;
    ++tlog.hides;
  };
  h.editor_text = [] { return tlog.text; };
  h.set_editor_text = [](const std::string& text) { tlog.text = text; };
  h.editor_geometry = [](int& left, int& top, int& width, int& height) {
    left = tlog.left;
    top = tlog.top;
    width = tlog.width;
    height = tlog.height;
  };
}

class BoardTools : public ::testing::Test {
 protected:
  RecordingCanvas back{621, 502};
  RecordingCanvas preview{100, 40};

  // The grid origin is a field of board_ui, so compute_board_grid has to follow reset_board_ui.
  // Its size matches the back canvas.
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    tlog = ToolsLog{};
    install_hooks();
    board_surfaces = BoardSurfaces{};
    board_surfaces.back = &back;
    board_arrow_preview_canvas = &preview;
    compute_board_grid(621, 502);
  }
  // The canvases are members of the fixture and die with it, so the globals must let go of them
  // here.
  void TearDown() override {
    board_surfaces = BoardSurfaces{};
    board_window_hooks = BoardWindowHooks{};
    board_arrow_preview_canvas = nullptr;
  }
  // Relies on a redraw clearing the back canvas once.
  int redraws() const { return static_cast<int>(back.calls_named("clear").size()); }
  // Leaves the geometry alone: it is all zero unless the test fills it in.
  void open_editor(const std::string& text) {
    tlog.visible = 1;
    tlog.text = text;
  }
};

TEST_F(BoardTools, EachToolSetsPagePointersAndInput) {
  // The 电阻 row covers names without a branch of their own, which get the defaults.
  struct Case {
    const char* tool;
    int input;
    int page;
    int canvas_pointer;
    const char* bar;
    int bar_pointer;
  } cases[] = {
      {"箭头", 0, 3, kBoardPointerArrow, "手绘箭头彩条框", kBoardPointerArrow},
      {"注释", 1, 2, kBoardPointerIBeam, "手绘注释彩条框", kBoardPointerArrow},
      {"", 0, 1, kBoardPointerHand, "手绘元件彩条框", kBoardPointerColouring},
      {"导线", 0, 1, kBoardPointerArrow, "手绘元件彩条框", kBoardPointerArrow},
      {"删除元件及导线", 0, 1, kBoardPointerEraser, "手绘元件彩条框", kBoardPointerColouring},
      {"电阻", 0, 1, kBoardPointerArrow, "手绘元件彩条框", kBoardPointerColouring},
  };
  for (const Case& c : cases) {
    // Emptied per case so that the size check below counts the controls of one call: the canvas
    // and a single bar.
    tlog.pointers.clear();
    // Starts at the opposite value, 0 for 注释 and 1 for the rest, so a call that left the field
    // untouched would fail.
    board_ui.board_annotation_input = 1 - c.input;
    show_board_tool(c.tool);
    EXPECT_EQ(board_ui.board_annotation_input, c.input) << c.tool;
    ASSERT_FALSE(tlog.pages.empty());
    EXPECT_EQ(tlog.pages.back(), c.page) << c.tool;
    EXPECT_EQ(tlog.pointers["前绘画板"], c.canvas_pointer) << c.tool;
    EXPECT_EQ(tlog.pointers.size(), 2u) << c.tool;
    // Must precede the lookup: operator[] would insert a missing bar with 0, which equals
    // kBoardPointerArrow and would pass for three of the rows.
    ASSERT_TRUE(tlog.pointers.count(c.bar)) << c.tool;
    EXPECT_EQ(tlog.pointers[c.bar], c.bar_pointer) << c.tool;
    EXPECT_EQ(tlog.hints.back(), board_tool_hint(c.tool)) << c.tool;
  }
}

TEST_F(BoardTools, HintTextsByTool) {
  EXPECT_EQ(board_tool_hint("箭头"), "");
  EXPECT_EQ(board_tool_hint("注释"), "");
  EXPECT_EQ(board_tool_hint(""),
            "选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。"
            "右击绘图区可快速切换到选择工具。");
  EXPECT_EQ(
      board_tool_hint("导线"),
      "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，"
      "不单击连接点视为跨过，右击鼠标结束画线。\r\n"
      "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   导线颜色：画线前点击右下角彩条可预设导线颜色。");
  EXPECT_EQ(board_tool_hint("删除元件及导线"),
            "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。\r\n"
            "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。");
  const std::string placing =
      "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、"
      "旋转元件。\r\n停止放置：右击绘图区可停止放置，并切换到选择工具。";
  EXPECT_EQ(board_tool_hint("电源"), placing);
  EXPECT_EQ(board_tool_hint("双掷"), placing);
}

TEST_F(BoardTools, ArrowToolRedrawsThePreview) {
  show_board_tool("导线");
  EXPECT_TRUE(preview.calls.empty());
  show_board_tool("箭头");
  EXPECT_EQ(preview.calls_named("clear").size(), 1u);
}

TEST_F(BoardTools, ChoosingAToolCommitsTheAnnotationBeingTyped) {
  open_editor("hello");
  show_board_tool("导线");
  EXPECT_EQ(board.board_annotations.size(), 1u);
  EXPECT_EQ(tlog.visible, 0);
}

TEST_F(BoardTools, ResetGoesBackToSelect) {
  board_ui.board_tool = "电阻";
  open_editor("note");
  reset_board_tool_to_select();
  EXPECT_EQ(board_ui.board_tool, "");
  // A single entry, since show_board_tool itself does not touch the option buttons.
  EXPECT_EQ(tlog.checks, (std::vector<std::vector<int>>{{1, 0, 0}}));
  EXPECT_EQ(tlog.box_unchecks, 1);
  EXPECT_EQ(tlog.pointers["前绘画板"], kBoardPointerHand);
  EXPECT_EQ(tlog.hints.back(), board_tool_hint(""));
  // One annotation, although the commit runs twice on this path.
  EXPECT_EQ(board.board_annotations.size(), 1u);
  EXPECT_EQ(tlog.pages.back(), 1);
}

TEST_F(BoardTools, ToolButtonsAndTheWireLabel) {
  handle_board_wire_button_clicked();
  EXPECT_EQ(board_ui.board_tool, "导线");
  handle_board_delete_button_clicked();
  EXPECT_EQ(board_ui.board_tool, "删除元件及导线");
  EXPECT_EQ(tlog.pointers["前绘画板"], kBoardPointerEraser);
  handle_board_select_button_clicked();
  EXPECT_EQ(board_ui.board_tool, "");
  EXPECT_TRUE(tlog.checks.empty());  // the option buttons check themselves

  // Starts from a component, so the press has to change the tool as well as the buttons.
  board_ui.board_tool = "电灯";
  handle_board_wire_label_pressed();
  EXPECT_EQ(board_ui.board_tool, "导线");
  EXPECT_EQ(tlog.checks, (std::vector<std::vector<int>>{{0, 1, 0}}));
  EXPECT_EQ(tlog.box_unchecks, 1);
  EXPECT_EQ(tlog.hints.back(), board_tool_hint("导线"));
}

TEST_F(BoardTools, CommitStoresTheEditorAsAnAnnotation) {
  // Pad width and line height differ, as do the caret's coordinates, so swapping either pair shows
  // in a stored value.
  board_ui.board_annotation_pad_width = 12;
  board_ui.board_annotation_line_height = 15;
  board_ui.board_annotation_caret = {2, 3};
  board_ui.board_drawing_colour = 0x0000FF;
  board_ui.board_annotation_editor_font = FontSpec{0, 1, 0, 1, 0, 14, "黑体"};
  // The editor 110 px right of and 59 px below grid node (0, 0).
  tlog.left = board_px(0) + 110;
  tlog.top = board_py(0) + 59;
  tlog.width = 80;
  tlog.height = 38;
  open_editor("第一行\r\n second");
  commit_board_annotation_editor();
  ASSERT_EQ(board.board_annotations.size(), 1u);
  const Annotation& a = board.board_annotations[0];
  EXPECT_EQ(a.x, 110 + 2);
  EXPECT_EQ(a.y, 59 + 3);
  EXPECT_EQ(a.width, 80 - 12 + 2);
  EXPECT_EQ(a.height, 30);
  // Line break and leading blank survive, because the blank test strips a copy.
  EXPECT_EQ(a.text, "第一行\r\n second");
  EXPECT_EQ(a.font, (FontSpec{0, 1, 0, 1, 0, 14, "黑体"}));
  EXPECT_EQ(a.pad_width, 12);
  EXPECT_EQ(a.line_height, 15);
  EXPECT_EQ(a.colour, 0x0000FF);
  EXPECT_TRUE(same_record(board_ui.board_annotation_draft, a));
  EXPECT_EQ(tlog.visible, 0);
  EXPECT_EQ(tlog.text, "");
  EXPECT_EQ(redraws(), 1);
}

TEST_F(BoardTools, BlankTextsStoreNothing) {
  for (const char* text : {"", "   ", "　 　", " \xA1\xA1 "}) {
    // "\xA1\xA1" is the full-width blank in GBK, as the editor hands it over.
    open_editor(text);
    commit_board_annotation_editor();
    EXPECT_TRUE(board.board_annotations.empty()) << text;
    EXPECT_EQ(tlog.visible, 0);
    EXPECT_EQ(tlog.text, "");
  }
  // No clear in four rounds: blank texts skip the redraw along with the storing.
  EXPECT_EQ(redraws(), 0);
  // One character that is not a blank is enough to store the text.
  open_editor("　x");
  commit_board_annotation_editor();
  EXPECT_EQ(board.board_annotations.size(), 1u);
}

TEST_F(BoardTools, HiddenEditorIsNotCommitted) {
  tlog.text = "typed";
  commit_board_annotation_editor();
  EXPECT_TRUE(board.board_annotations.empty());
  // An editor that is not visible is left as it is, neither hidden again nor emptied.
  EXPECT_EQ(tlog.hides, 0);
  EXPECT_EQ(tlog.text, "typed");
  board_window_hooks = BoardWindowHooks{};  // no window at all
  commit_board_annotation_editor();
  show_board_tool("注释");
  reset_board_tool_to_select();
  EXPECT_EQ(board_ui.board_tool, "");
}

}  // namespace
