// BoardWindow's form: its rows, toolbars, menus and the look of its
// controls, and the helpers that reach the controls by name.
#include "board/qt_board_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "base/drawing_types.h"
#include "base/hooks.h"
#include "base/numbers.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/qt_board_window_parts.h"
#include "files/main_toolbar.h"
#include "model/arrow_sizes.h"
#include "model/drawing_colours.h"
#include "model/font_controls.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image_view.h"
#include "platform/picture_loading.h"
#include "platform/qt_text.h"

using namespace board_qt;

namespace {

// ---- the form ------------------------------------------------------------------

std::vector<FormControlRow> make_rows() {
  // Each row holds name, kind, parent name, x, y, width, height and caption. An empty parent puts
  // the control on the window itself, and a named parent stands above its children in the table,
  // an order to keep when adding rows. Positions count from the parent: the colour bars start at
  // kGroupHeight - kBarHeight, so they end exactly at the group's lower edge. The two canvases
  // share one rectangle and have to change together.
  std::vector<FormControlRow> rows = {
      {"菜单工具条", "toolbar", "", 0, -16, 784, 40, ""},
      {"文件按钮", "button", "菜单工具条", 0, 0, 45, 40, "文件&F"},
      {"帮助按钮", "button", "菜单工具条", 0, 0, 45, 40, "帮助&H"},
      {"手绘工具条", "toolbar", "", 0, 20, 556, 48, ""},
      {"工具箱底标签", "label", "", 0, 69, 85, 109, ""},
      {"工具箱顶标签", "label", "", 8, 70, 72, 24, "工具箱"},
      {"手绘_选择", "option", "", 5, 98, 77, 24, "选择"},
      {"手绘_删除", "option", "", 5, 122, 77, 24, "删除"},
      {"手绘_导线", "option", "", 5, 146, 77, 24, "导线"},
      {"手绘导线标签", "label", "", 14, 156, 30, 2, ""},
      {"元件箱底标签", "label", "", 0, 192, 87, 60, ""},
      {"元件箱顶标签", "label", "", 4, 193, 75, 24, "\r\n元件箱"},
      {"手绘上下标签", "label", "", 62, 194, 23, 24, ""},
      {"手绘父按钮", "option", "", 5, 220, 77, 24, ""},
      {"后绘画板", "canvas", "", 84, 68, 621, 502, ""},
      {"前绘画板", "canvas", "", 84, 68, 621, 502, ""},
      {"手绘注释编辑框", "memo", "前绘画板", 578, 466, 32, 24, ""},
      {"手绘选择夹", "tabs", "", 710, 62, kTabsWidth, 528, ""},
      {"手绘元件页", "page", "手绘选择夹", 0, 0, 0, 0, "元件"},
      {"手绘注释页", "page", "手绘选择夹", 0, 0, 0, 0, "注释"},
      {"手绘箭头页", "page", "手绘选择夹", 0, 0, 0, 0, "箭头"},
      // Page 1: the selected element.
      {"手绘元件分组框", "group", "手绘元件页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘元件设置标签", "label", "手绘元件分组框", 0, 0, kPageWidth, 20, "当前元件设置"},
      {"手绘网格标签", "label", "手绘元件分组框", 2, 34, 108, 16, "显示虚线网格："},
      {"手绘问对框", "picture", "手绘元件分组框", 113, 36, 12, 12, ""},
      {"名称标签", "label", "手绘元件分组框", 2, 58, 40, 18, "名称："},
      {"名称编辑框", "edit", "手绘元件分组框", 44, 56, 84, 20, ""},
      {"类别标签", "label", "手绘元件分组框", 2, 82, 40, 18, "类别："},
      {"类别编辑框", "edit", "手绘元件分组框", 44, 80, 84, 20, ""},
      {"逆时针标签", "label", "手绘元件分组框", 4, 108, 123, 20, "逆时针旋转90度"},
      {"顺时针标签", "label", "手绘元件分组框", 4, 130, 123, 20, "顺时针旋转90度"},
      {"上下翻标签", "label", "手绘元件分组框", 4, 152, 123, 20, "上下翻转"},
      {"左右翻标签", "label", "手绘元件分组框", 4, 174, 123, 20, "左右翻转"},
      {"手绘元件说明标签", "label", "手绘元件分组框", 0, 200, kPageWidth, 20, "当前元件说明"},
      {"手绘元说明标签", "scroll_label", "手绘元件分组框", 2, 222, kPageWidth - 4, 234, ""},
      {"手绘元件彩条框", "picture", "手绘元件分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      // Page 2: the annotation font.
      {"手绘注释分组框", "group", "手绘注释页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘注释设置标签", "label", "手绘注释分组框", 0, 0, kPageWidth, 20, "当前注释设置"},
      {"手绘字体名项目标签", "label", "手绘注释分组框", 2, 26, 70, 18, "字体名称："},
      {"手绘字体名标签", "label", "手绘注释分组框", 74, 24, 35, 20, kDefaultFontFace},
      {"手绘字体名下拉标签", "label", "手绘注释分组框", 109, 24, 20, 20, "▼"},
      {"手绘字体大小项目标签", "label", "手绘注释分组框", 2, 50, 70, 18, "字体大小："},
      {"手绘字体大小标签", "label", "手绘注释分组框", 74, 48, 35, 20, int_to_text(kDefaultFontSize)},
      {"手绘字大小下拉标签", "label", "手绘注释分组框", 109, 48, 20, 20, "▼"},
      {"粗体项标签", "label", "手绘注释分组框", 2, 74, 70, 18, "是否粗体："},
      {"粗体标签", "label", "手绘注释分组框", 74, 72, 35, 20, kFontFlagOffCaption},
      {"倾斜项标签", "label", "手绘注释分组框", 2, 98, 70, 18, "是否倾斜："},
      {"倾斜标签", "label", "手绘注释分组框", 74, 96, 35, 20, kFontFlagOffCaption},
      {"下划线项标签", "label", "手绘注释分组框", 2, 122, 72, 18, "是否下划线："},  // six characters
      {"下划线标签", "label", "手绘注释分组框", 74, 120, 35, 20, kFontFlagOffCaption},
      {"手绘注释彩条框", "picture", "手绘注释分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      {"手绘字体名列表框", "list", "手绘注释分组框", 64, 44, 65, 200, ""},
      {"手绘字体大小列表框", "list", "手绘注释分组框", 64, 68, 65, 100, ""},
      // Page 3: the arrow settings.
      {"手绘箭头分组框", "group", "手绘箭头页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘画箭头设置标签", "label", "手绘箭头分组框", 0, 0, kPageWidth, 20, "画箭头设置"},
      {"手绘箭类标签", "label", "手绘箭头分组框", 2, 26, 70, 18, "箭类型："},
      {"手绘箭头调节器", "spinner", "手绘箭头分组框", 74, 24, 54, 20, ""},
      {"手绘箭刃标签", "label", "手绘箭头分组框", 2, 50, 70, 18, "箭刃长："},
      {"手绘箭刃编辑框", "edit", "手绘箭头分组框", 74, 48, 36, 20, ""},
      {"手绘箭刃调节器", "spinner", "手绘箭头分组框", 110, 48, 18, 20, ""},
      {"手绘箭柄标签", "label", "手绘箭头分组框", 2, 74, 70, 18, "箭柄粗："},
      {"手绘箭柄编辑框", "edit", "手绘箭头分组框", 74, 72, 36, 20, ""},
      {"手绘箭粗调节器", "spinner", "手绘箭头分组框", 110, 72, 18, 20, ""},
      {"手绘箭头画板", "canvas", "手绘箭头分组框", 2, 100, kBoardArrowPreviewWidth, kArrowPreviewHeight, ""},
      {"手绘箭头彩条框", "picture", "手绘箭头分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      {"手绘提示超级编辑框", "rich_edit", "", 4, 576, 825, 40, ""},
  };
  return rows;
}

}  // namespace

namespace board_qt {

// For controls the caller can do without: style_controls tests what it gets from here, and
// set_background accepts null for the same reason.
QWidget* named(const std::string& name) { return named_control(kBoardFormName, name); }

// For controls the form has to contain: style_controls uses these results without a null test. The
// type is the widget class the caller is going to use the control as.
QWidget* required(const std::string& name, const QMetaObject& type) {
  return required_control(kBoardFormName, name, type);
}

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order: 0xFF8000
// gives red 0, green 128, blue 255. Bits above the third byte are dropped and the colour is
// opaque.
QColor colour_of(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Changes only the Window role in a copy of the widget's own palette, so its other colours stay as
// they were. A null widget is ignored.
void set_background(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  // A child widget normally lets its parent show through; without this flag the new palette colour
  // would not be painted.
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

QPixmap pixmap_of(const Picture& picture) { return QPixmap::fromImage(image_from_picture(picture)); }

Picture builtin(const char* name) { return load_builtin_picture(name); }

// A picture that gives no image yields a null icon instead of a failure. A toolbar button then
// shows just its caption, and style_controls tests for the null icon to keep a tool button's text.
QIcon builtin_icon(const char* name) {
  const QImage image = image_from_picture(load_builtin_picture(name), 0xFFFFFF);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
}  // namespace board_qt

// The rows are built at the first call and kept until the program ends, so callers may hold on to
// the reference.
const std::vector<FormControlRow>& board_window_form_rows() {
  static const std::vector<FormControlRow> rows = make_rows();
  return rows;
}

// Fills the main toolbar with actions made here, while the two buttons of the menu bar already
// exist as form rows and only get their click handlers. The main toolbar has to be empty on entry,
// because a click is identified by the action's position.
void BoardWindow::build_toolbars() {
  toolbar->setMovable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // The position in this table is the number handle_board_toolbar_click switches on, and
  // separators count too: entry 0 is a separator, 开始 is 1, the next separator is 4, 手绘图 is 5 and
  // 退出 is 10. Adding, removing or moving an entry means renumbering the cases there.
  const struct {
    const char* caption;
    const char* tip;
    const char* picture;
  } buttons[] = {
      {"", "", nullptr},
      {"开始", "清空并开始新的手绘", "toolbar_04"},
      {"打开", "打开手绘文件", "toolbar_00"},
      {"保存", "保存手绘文件", "toolbar_07"},
      {"", "", nullptr},
      {"手绘图", "保存当前手绘图", "toolbar_05"},
      {"电路图", "生成简化电路图", "toolbar_01"},
      {"实验室", "转回实验室", "toolbar_08"},
      {"", "", nullptr},
      {"帮助", "详细使用帮助", "toolbar_06"},
      {"退出", "退出手绘板", "toolbar_02"},
  };
  for (const auto& b : buttons) {
    // A null picture marks a separator; its caption and tip are not read.
    if (!b.picture) {
      toolbar->addSeparator();
      continue;
    }
    QAction* a = toolbar->addAction(builtin_icon(b.picture), qt_text(b.caption));
    a->setToolTip(qt_text(b.tip));
  }
  // The index is looked up at the time of the click, among all actions of the bar including
  // separators, which keeps it equal to the table position.
  connect(toolbar, &QToolBar::actionTriggered, this,
          [this](QAction* action) { handle_board_toolbar_click(toolbar->actions().indexOf(action)); });

  menu_toolbar->setMovable(false);
  // The bar reaches 16 pixels above the client area; its buttons sit in the visible part.
  menu_toolbar->setStyleSheet(QStringLiteral("QToolBar { border: none; } QToolButton { margin-top: 16px; }"));
  int index = 0;
  for (const char* name : {"文件按钮", "帮助按钮"}) {
    // The index is captured by value, so the file button keeps 0 and the help button 1 after the
    // loop has moved on. handle_board_menu_bar_click opens the menu by that number and ignores
    // others, so the order of the names matters.
    connect(required_as<QToolButton>(name), &QToolButton::clicked, this,
            [index] { handle_board_menu_bar_click(index); });
    ++index;
  }
}

// Builds the two menus that handle_board_menu_bar_click pops up; the window owns them as their
// parent. The entries call their commands directly, not through handle_board_toolbar_click. The
// annotation text is still stored first, because the click that opens a menu commits the editor.
void BoardWindow::build_menus() {
  file_menu = new QMenu(QString::fromUtf16(u"文件&F"), this);
  help_menu = new QMenu(QString::fromUtf16(u"帮助&H"), this);
  auto add = [](QMenu* menu, const char* caption, std::function<void()> command) {
    QAction* a = menu->addAction(qt_text(caption));
    // The action is also the context object, so the connection ends when the action is destroyed.
    // The action is returned so that the caller can go on to make it checkable.
    QObject::connect(a, &QAction::triggered, a, [command] { command(); });
    return a;
  };
  add(file_menu, "开始新的手绘", [] { clear_hand_drawing_board(); });
  add(file_menu, "打开手绘文件", [] { call_hook(board_window_hooks.open_file); });
  add(file_menu, "保存手绘文件", [] { call_hook(board_window_hooks.save_file); });
  file_menu->addSeparator();
  add(file_menu, "保存当前手绘图", [] { call_hook(board_window_hooks.save_picture); });
  add(file_menu, "生成简化电路图", [] { open_simplified_diagram(2); });
  file_menu->addSeparator();
  QMenu* habits = file_menu->addMenu(QString::fromUtf16(u"手绘习惯设置"));
  // Each switch becomes a submenu with two entries, the first storing 1 and the second 0. The
  // setter is copied into the lambda because the command runs long after the loop variable is
  // gone.
  for (const BoardSwitchMenu& g : board_switch_menus()) {
    QMenu* sub = habits->addMenu(qt_text(g.title));
    add(sub, g.on_item, [set = g.set] { set(1); })->setCheckable(true);
    add(sub, g.off_item, [set = g.set] { set(0); })->setCheckable(true);
  }
  add(habits, "一键恢复默认值", [] { restore_board_default_settings(); });
  file_menu->addSeparator();
  add(file_menu, "退出", close_board);
  add(help_menu, "使用帮助", [] { call_hook(board_window_hooks.open_help); });
}

// Finds an entry by its whole caption, in the file menu first and then in the help menu. The
// search goes down into submenus, so the habit switches are found too; if a caption occurs twice,
// the first match wins. Null means no entry has that caption.
QAction* BoardWindow::menu_item(const std::string& caption) const {
  const QString text = qt_text(caption);
  for (QMenu* menu : {file_menu, help_menu})
    for (QAction* action : menu->findChildren<QAction*>())
      if (action->text() == text && !action->menu()) return action;
  return nullptr;
}

// Sets the look that the form rows cannot express. It runs after the form has created the controls
// and after the colour bar picture is loaded, since both are used here.
void BoardWindow::style_controls() {
  const QColor palette_ground(kPaletteGround.red, kPaletteGround.green, kPaletteGround.blue),
      brown(kSettingsTitleGround.red, kSettingsTitleGround.green, kSettingsTitleGround.blue);
  set_background(named("工具箱底标签"), palette_ground);
  if (auto* l = named_as<QLabel>("工具箱顶标签")) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  }
  if (auto* l = named_as<QLabel>("元件箱顶标签")) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  }
  page_label->setAlignment(Qt::AlignCenter);
  page_label->setStyleSheet(QStringLiteral("color: white;"));
  const char* const faces[][2] = {
      {"手绘_选择", "tool_button_1"}, {"手绘_删除", "tool_button_2"}, {"手绘_导线", "tool_button_3"}};
  for (const auto& face : faces) {
    auto* b = named_as<QPushButton>(face[0]);
    const QIcon icon = builtin_icon(face[1]);
    // Without a picture the button keeps the caption from its form row, so the tool can still be
    // recognised. The text is cleared only once there is an icon to replace it.
    if (!b || icon.isNull()) continue;
    b->setText(QString());
    b->setIcon(icon);
    b->setIconSize(QSize(kPaletteFacePictureSize.w, kPaletteFacePictureSize.h));
  }
  // This label, at 14,156 and 30 by 2, lies inside the wire button, which covers 5,146 to 82,170.
  // Both are children of the window, so unless it is raised the button could hide it and take the
  // presses meant for handle_board_wire_label_pressed.
  required("手绘导线标签")->raise();
  for (const char* title : {"手绘元件设置标签", "手绘元件说明标签", "手绘注释设置标签", "手绘画箭头设置标签"}) {
    auto* l = required_as<QLabel>(title);
    set_background(l, brown);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white;"));
  }
  // These labels act as links: they are only dressed here, and connect_controls attaches the
  // turning and mirroring to their mouse presses.
  for (const char* action : {"逆时针标签", "顺时针标签", "上下翻标签", "左右翻标签"}) {
    auto* l = required_as<QLabel>(action);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    l->setCursor(standard_cursor(14));
  }
  for (const char* drop : {"手绘字体名下拉标签", "手绘字大小下拉标签"})
    required_as<QLabel>(drop)->setAlignment(Qt::AlignCenter);
  // The name is not typed into its box: a press there opens the parameter dialog, provided an
  // element is selected.
  for (const char* box : {"名称编辑框", "类别编辑框"}) required_as<QLineEdit>(box)->setReadOnly(true);
  hint_box->setReadOnly(true);
  // The form gives the hint box the program's usual face.
  hint_box->setProperty("marvolant_face", QByteArray(kDefaultFontFace));
  hint_box->setFont(font_for(kDefaultFontFace, kDefaultFontSize));
  // All three pages show the same picture, as a press on any of the bars is passed to
  // pick_board_colour by its coordinates alone.
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"})
    if (auto* view = named_as<ImageView>(bar)) view->set_image(image_from_picture(pictures.colour_bar_bitmap));
  if (QTabBar* bar = tabs->findChild<QTabBar*>())
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
  // A plain widget takes no focus by default. The canvas has to get it on a click, because losing
  // it again is what ends a wire still being drawn.
  front_canvas->setFocusPolicy(Qt::ClickFocus);
  // The tool and component-box buttons are almost covered by their pictures,
  // so the toolkit's slightly darker face of a checked button is hard to see:
  // the chosen tool gets a tinted frame, as on the main window. Set on the
  // window, it also reaches the box buttons copied later.
  setStyleSheet(
      QStringLiteral("QPushButton { background-color: #efefef; border: 1px solid #8c8c8c; border-radius: 2px; }"
                     "QPushButton:hover:!checked { background-color: #f8f8f8; }"
                     "QPushButton:checked { background-color: #9cc3ee; border: 2px solid #20477a; }"));
}
