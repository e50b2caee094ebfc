/*
 * Builds the circuit drawing board's window, lays it out at each change of size and takes its
 * shared state down when it goes. The constructor makes the controls from the form's rows, fills
 * the hooks and then runs the creation handler, which sets the starting tool, pictures, colours
 * and preferences. The size handler places the panels, resizes both drawing surfaces, and only
 * then lays out the component box and redraws. The state lives in globals such as board_ui, and
 * board_window is the one way in for the functions outside the class. Closing destroys the window,
 * so the next opening starts afresh.
 */
#include "board/qt_board_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <cstdio>

#include "model/board_geometry.h"
#include "model/drawing_colours.h"
#include "model/model.h"
#include "base/hooks.h"
#include "base/numbers.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/qt_board_window_parts.h"
#include "platform/cursors.h"
#include "platform/image_view.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"

// Null while no window exists. The constructor sets it and the destructor clears it, and the entry
// points test it before touching a control.
BoardWindow* board_window = nullptr;

const char* const kBoardElementHint =
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）";

using namespace board_qt;

// ---- the window --------------------------------------------------------------------

BoardWindow::BoardWindow(QWidget* parent) : QWidget(parent) {
  // Set before anything else, because the constructor calls functions that find the window only
  // through this pointer; handle_board_window_created, for one, would return at once without it.
  board_window = this;
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QString::fromUtf16(u"电路图手绘板"));
  resize(kBoardClientWidth, kBoardClientHeight);
  build_form(this, kBoardFormName, board_window_form_rows());

  front_canvas = required_as<ImageView>("前绘画板");
  back_canvas = required_as<ImageView>("后绘画板");
  annotation_editor = required_as<QPlainTextEdit>("手绘注释编辑框");
  hint_box = required_as<QTextEdit>("手绘提示超级编辑框");
  tabs = required_as<QTabWidget>("手绘选择夹");
  toolbar = required_as<QToolBar>("手绘工具条");
  menu_toolbar = required_as<QToolBar>("菜单工具条");
  parent_button = required_as<QPushButton>("手绘父按钮");
  page_label = required_as<QLabel>("手绘上下标签");
  arrow_preview = required_as<ImageView>("手绘箭头画板");

  // The back canvas is never shown here, but it is still given an image source and resized along
  // with the front one.
  back_canvas->hide();
  back_canvas->set_image_source(&back_surface.image());
  front_canvas->set_image_source(&front_surface.image());
  arrow_preview->set_image_source(&arrow_preview_surface.image());
  arrow_preview_surface.clear();
  annotation_editor->hide();
  annotation_editor->setFrameStyle(0);
  // Without wrapping or scroll bars the editor does not adapt to its text; its size comes from
  // outside, through the resize and show_editor hooks.
  annotation_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  annotation_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  annotation_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* list : {"手绘字体名列表框", "手绘字体大小列表框"}) required(list)->hide();
  if (auto* sizes = named_as<QListWidget>("手绘字体大小列表框"))
    for (const std::string& size : board_font_sizes()) sizes->addItem(qt_text(size));
  // The form's own button is number 1 and starts the list. lay_out_board_component_box copies it
  // for the numbers from 2 up.
  box_buttons = {parent_button};
  set_control_tag(parent_button, "1");

  build_toolbars();
  build_menus();
  style_controls();
  fill_board_hooks(*this);
  connect_controls();
  // Comes last: the handler shows the settings in controls and menu items, which must all exist by
  // then.
  handle_board_window_created();
}

// The handler runs while the controls, surfaces and hooks are still whole. The hooks are emptied
// before the surfaces they point to are destroyed with the object. The pointer is cleared only if
// it still means this window.
BoardWindow::~BoardWindow() {
  handle_board_window_destroyed();
  empty_board_hooks();
  if (board_window == this) board_window = nullptr;
}

// ---- creation, layout and destruction ------------------------------------------

void handle_board_window_created() {
  BoardWindow* w = board_window;
  if (!w) return;
  BoardUi& ui = board_ui;
  int screen = screen_width();
  // Used when screen_width gives no usable number.
  if (screen <= 0 && QGuiApplication::primaryScreen()) screen = QGuiApplication::primaryScreen()->geometry().width();
  const int outer_width = w->width() + kFormFrameWidth;
  // Centres the window, moved 50 px to the right, at the top of the screen. A screen of 1367 and
  // an outer width of 1000 give 683.5 - 500 + 50 = 233.5, cut to 233.
  w->move(cut_toward_zero(screen / 2.0 - outer_width / 2.0 + 50), 0);

  w->parent_button->setChecked(true);
  ui.board_grid_visible = kBoardGridShownAtOpening;

  // The order matters: name i belongs to the picture board_box_i, with i written in two digits,
  // and to entry i of the box. The first is also the starting tool, which matches the button
  // checked above. The assertion stops the build if the list and kBoardBoxEntries differ in
  // length.
  const char* const tools[] = {"电源",   "开关",   "双掷",   "电灯",   "电铃",   "电阻", "电阻箱", "变阻器",
                               "电动机", "流计单", "流表双", "压表双", "二极管", "注释", "箭头"};
  static_assert(std::size(tools) == kBoardBoxEntries);
  ui.board_box_pictures.clear();
  for (int i = 1; i <= kBoardBoxEntries; ++i) {
    ui.board_box_tools[i] = tools[i - 1];
    char name[32];
    std::snprintf(name, sizeof name, "board_box_%02d", i);
    ui.board_box_pictures.push_back(builtin(name));
  }
  ui.board_box_size = kBoardBoxEntries;
  ui.board_tool_buttons.push_back("手绘父按钮");
  ui.board_scroll_down_picture = builtin("board_page_1");
  ui.board_scroll_up_picture = builtin("board_page_2");
  show_page_label(false);
  ui.board_box_scroll = 0;

  w->tabs->setCurrentIndex(0);
  ui.board_tool = "电源";
  show_mark(ui.board_grid_visible == 1);
  load_board_pictures();
  ui.board_grid_margin = kBoardGridMargin;
  ui.board_cell_height = kBoardGridStep;
  ui.board_cell_width = kBoardGridStep;
  ui.board_drawing_colour = kStartingDrawingColour;
  board.board_wire_draft.points.clear();

  required("手绘元件彩条框")->setCursor(colouring_cursor());
  QPalette p = w->hint_box->palette();
  p.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Window));
  w->hint_box->setPalette(p);
  const QColor box_ground(kBoardBoxGround.red, kBoardBoxGround.green, kBoardBoxGround.blue);
  for (const char* label : {"元件箱顶标签", "元件箱底标签"}) set_background(named(label), box_ground);

  mouse.board_element_hint = kBoardElementHint;
  fill_board_font_name_list();
  init_board_annotation_font();
  // Read after the defaults above, so that they cannot overwrite what it loads, and before
  // show_board_settings, which copies the outcome into the controls.
  read_board_preferences();
  show_board_settings();
  // The window draws nothing now; the size event that follows lays it out.
}

void handle_board_window_position_changed() {
  if (!board_window) return;
  board_ui.board_window_not_minimized = board_window->isMinimized() ? 0 : 1;
}

void handle_board_window_resized() {
  BoardWindow* w = board_window;
  // A minimized window is not laid out, so its surfaces and component box keep their last size.
  if (!w || board_ui.board_window_not_minimized == 0) return;
  int width = w->width() + kFormFrameWidth, height = w->height() + kFormFrameHeight;
  // Each limit is met in its turn: the size event the change raises lays out.
  if (height < kBoardMinimumHeight) {
    w->resize(w->width(), kBoardMinimumHeight - kFormFrameHeight);
    return;
  }
  if (width < kBoardMinimumWidth) {
    w->resize(kBoardMinimumWidth - kFormFrameWidth, w->height());
    return;
  }
  const int fx = prefs.frame_extra_width, fy = prefs.frame_extra_height;
  w->menu_toolbar->resize(width, w->menu_toolbar->height());
  w->toolbar->resize(width, w->toolbar->height());
  const int panel_height = height - 143 - fy;
  // The form's numbers put the tab control's right edge 3 px beyond the
  // client area, which cuts off its frame: it is kept inside, and the
  // canvas ends 2 px before it, as on the form.
  int tabs_left = width - 140 - fx;
  // With a width of 1000 and fx 0 the tabs would start at 860. They move left only if kTabsWidth
  // from there passes the client area, and never beyond 0.
  if (tabs_left + kTabsWidth > w->width()) tabs_left = std::max(0, w->width() - kTabsWidth);
  w->tabs->setGeometry(tabs_left, w->tabs->y(), w->tabs->width(), panel_height);
  // The bars stay inside the page, below the tabs' own row.
  // (The page's own size follows only when the tab control is next laid out.)
  const int page_height = panel_height - w->tabs->tabBar()->sizeHint().height() - 4;
  for (const char* group : {"手绘元件分组框", "手绘注释分组框", "手绘箭头分组框"})
    if (QWidget* g = named(group)) g->resize(g->width(), std::min(panel_height, page_height));
  const int bar_top = std::min(panel_height, page_height) - kBarHeight;
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"})
    if (QWidget* b = named(bar)) b->move(b->x(), bar_top);
  if (QWidget* usage = control_place(named("手绘元说明标签")))
    usage->resize(usage->width(), std::max(20, bar_top - 6 - usage->y()));
  int canvas_width = width - 226 - fx;
  // With a width of 1000 and fx 0 the canvas starts at 774 wide. At x 90 it would end at 864, past
  // the limit of 860 - 2, so it is cut to 768.
  if (w->front_canvas->x() + canvas_width > tabs_left - 2) canvas_width = tabs_left - 2 - w->front_canvas->x();
  const int canvas_height = height - 148 - fy;
  for (ImageView* canvas : {w->back_canvas, w->front_canvas}) canvas->resize(canvas_width, canvas_height);
  if (canvas_width > 0 && canvas_height > 0) {
    // A canvas that cannot take the new size holds no pixels. As the diagram
    // window refuses to draw then, the board draws nothing until a later size
    // can be had: without its canvases every drawing of the board is skipped.
    const bool back_sized = w->back_surface.resize(canvas_width, canvas_height);
    const bool front_sized = w->front_surface.resize(canvas_width, canvas_height);
    board_surfaces.back = back_sized && front_sized ? &w->back_surface : nullptr;
    board_surfaces.front = back_sized && front_sized ? &w->front_surface : nullptr;
  }
  w->hint_box->setGeometry(w->hint_box->x(), height - 77 - fy, width - 15 - fx, w->hint_box->height());
  // Follows the canvas resize, since the number of buttons comes from the front canvas's new
  // height. The redraw is last because it needs the surfaces in their final size.
  lay_out_board_component_box();
  redraw_hand_drawing_board();
}

void handle_board_window_destroyed() {
  BoardUi& ui = board_ui;
  empty_board_model();
  ui.board_box_scroll = 0;
  // The creation handler appends to this list without clearing it, so names left here would pile
  // up at the next opening. Emptying board_symbol_pictures likewise makes load_board_pictures
  // decode them again.
  ui.board_tool_buttons.clear();
  ui.board_box_pictures.clear();
  release_board_pictures();
  ui.board_symbol_pictures.clear();
  call_hook(board_window_hooks.focus_experiment_area);
}

// ---- the program's entry points ------------------------------------------------

void open_board_window() {
  if (board_window) {
    bring_board_window_to_front();
    return;
  }
  // Has no parent and is not kept here: WA_DeleteOnClose frees it when it is closed.
  auto* w = new BoardWindow;
  w->show();
}

void bring_board_window_to_front() {
  BoardWindow* w = board_window;
  if (!w) return;
  // Raising does not restore a minimized window. showNormal would also undo a maximized one, so it
  // is called only when needed.
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

void show_board_element_box(const std::string& name, const std::string& kind, const std::string& usage) {
  if (!board_window) return;
  set_text_of("名称编辑框", name);
  set_text_of("类别编辑框", kind);
  set_text_of("手绘元说明标签", usage);
}
