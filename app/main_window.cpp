/*
 * Builds the main window from a table of rows, each giving a control's name, kind, parent, place
 * and caption. make_rows writes the table, generating the settings panel twice from two sets of
 * measures; the constructor has build_form create the controls, looks them up by name into
 * members, then fills toolbars, menus and colours. Toolbar clicks and changes of size or state
 * leave through main_window_hooks. Names tie the table, the lookups and the code that attaches
 * handlers together, so a name changed in one place must change in the others.
 */
#include "app/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "app/wiring.h"
#include "base/drawing_types.h"
#include "base/hooks.h"
#include "base/numbers.h"
#include "controls/annotation_font.h"
#include "controls/palette.h"
#include "files/main_toolbar.h"
#include "interaction/panel_rows.h"
#include "model/apparatus.h"
#include "model/arrow_sizes.h"
#include "model/drawing_colours.h"
#include "model/font_controls.h"
#include "platform/image_view.h"
#include "platform/picture_loading.h"
#include "platform/qt_text.h"

MainWindowHooks main_window_hooks;
REGISTER_HOOK(main_window_hooks.main_toolbar_button);
REGISTER_HOOK(main_window_hooks.menu_toolbar_button);
REGISTER_HOOK(main_window_hooks.main_window_size);
REGISTER_HOOK(main_window_hooks.main_window_placement);
REGISTER_HOOK(main_window_hooks.command_line_file);

MainWindow* main_window = nullptr;
// Plain pointers in slot order: apply_palette appends copies of 实物父按钮, tagged with their position
// counted from 1, and deletes from the end when the palette needs fewer slots.
std::vector<QAbstractButton*> tool_buttons;

namespace {

// The settings panel's component page, in the small or the large form. The
// value rows share one layout; only the measures differ.
struct PanelMeasures {
  // Appended to the base names, which keeps the two panels' controls apart within one form.
  const char* suffix;  // 小 or 大
  int width;           // of the group box
  int title_height;
  int row_top, row_step, label_width, box_left, box_width, row_height;
  int mark_x, mark_y, mark_w, mark_h;
  int bar_w, bar_h;
  int group_height;
};

// The colour bars show their bitmaps at the bitmaps' own size: a press picks
// the pixel under it.
const PanelMeasures kSmall = {
    "小", 131, 20, 24, 24, 70, 72, 56, 20, 115, 4, 12, 12, kColourBarPictureSize.w, kColourBarPictureSize.h, 486};
// The value boxes end just inside the group in both forms: 72 + 56 = 128 of 131 in the small one,
// 94 + 98 = 192 of 196 here.
const PanelMeasures kLarge = {
    "大", 196, 24, 30, 28, 90, 94, 98, 22, 174, 2, 19, 20, kLargeColourBarPictureSize.w, kLargeColourBarPictureSize.h, 486};

// The form name of a panel control: 元件设置标签 with kSmall gives 元件设置标签小. Handlers build the same
// names from base and suffix.
std::string n(const char* base, const PanelMeasures& m) { return std::string(base) + m.suffix; }

// Stacks the value rows downwards from row_top and fixes the colour bar to the bottom; the usage
// text gets the room left between them.
void add_component_page(std::vector<FormControlRow>& rows, const PanelMeasures& m) {
  // The page name must equal the one add_settings_panel gives its tab row, since the group names
  // it as its parent.
  const std::string page = n("实物元件页", m), group = n("元件设置分组框", m);
  rows.push_back({group, "group", page, 0, 0, m.width, m.group_height, ""});
  rows.push_back({n("元件设置标签", m), "label", group, 0, 0, m.width, m.title_height, "当前元件设置"});
  rows.push_back({n("实物问对框", m), "picture", group, m.mark_x, m.mark_y, m.mark_w, m.mark_h, ""});
  int y = m.row_top;
  for (const PanelValueRow& v : kPanelValueRows) {
    rows.push_back({n(v.label, m), "label", group, 2, y + 2, m.label_width, m.row_height - 2, v.caption});
    rows.push_back({n(v.box, m), "edit", group, m.box_left, y, m.box_width, m.row_height, ""});
    // After the loop y is one step below the last row, which is where the usage title goes.
    y += m.row_step;
  }
  rows.push_back({n("元件说明标签", m), "label", group, 0, y, m.width, m.title_height, "当前元件说明"});
  const int text_top = y + m.title_height + 2;
  // Counted from the group's bottom, so adding a value row shortens the usage text and leaves the
  // bar in place. The text stops 6 pixels above it.
  const int bar_top = m.group_height - m.bar_h;
  // A usage text longer than the panel's room reads on by scrolling.
  rows.push_back(
      {n(kPanelDescriptionLabel, m), "scroll_label", group, 2, text_top, m.width - 4, bar_top - 6 - text_top, ""});
  rows.push_back({n("实物元件彩条框", m), "picture", group, 0, bar_top, m.bar_w, m.bar_h, ""});
}

void add_annotation_page(std::vector<FormControlRow>& rows, const PanelMeasures& m) {
  const std::string page = n("实物注释页", m), group = n("实物注释分组框", m);
  const int w = m.width, h = m.row_height, drop = 20;
  // In the small form the value starts at 70 + 4 = 74 and is 131 - 74 - 20 - 4 = 33 wide. It ends
  // at 107, two pixels before the arrow label at 131 - 20 - 2 = 109.
  const int value_left = m.label_width + 4, value_w = w - value_left - drop - 4;
  rows.push_back({group, "group", page, 0, 0, w, m.group_height, ""});
  rows.push_back({n("注释设置标签", m), "label", group, 0, 0, w, m.title_height, "当前注释设置"});
  int y = m.row_top;
  rows.push_back({n("实物字体名项目标签", m), "label", group, 2, y + 2, m.label_width, h - 2, "字体名称："});
  rows.push_back({n("实物字体名标签", m), "label", group, value_left, y, value_w, h, kDefaultFontFace});
  rows.push_back({n("实物字体名下拉标签", m), "label", group, w - drop - 2, y, drop, h, "▼"});
  // Taken before y moves on, so the list opens directly under its own field: 24 + 20 = 44 in the
  // small form.
  const int name_list_top = y + h;
  y += m.row_step;
  rows.push_back({n("实物字体大小项目标签", m), "label", group, 2, y + 2, m.label_width, h - 2, "字体大小："});
  rows.push_back({n("实物字体大小标签", m), "label", group, value_left, y, value_w, h, int_to_text(kDefaultFontSize)});
  rows.push_back({n("实物字大小下拉标签", m), "label", group, w - drop - 2, y, drop, h, "▼"});
  const int size_list_top = y + h;
  struct Flag {
    const char* item;
    const char* value;
    const char* caption;
  } flags[] = {{"粗体项目标签", "粗体标签", "是否粗体："},
               {"倾斜项目标签", "倾斜标签", "是否倾斜："},
               {"下划线项目标签", "下划线标签", "是否下划线："}};
  // y still stands on the font size row here, so the step comes before the row is added: the small
  // form's flags land at 72, 96 and 120.
  for (const Flag& f : flags) {
    y += m.row_step;
    rows.push_back({n(f.item, m), "label", group, 2, y + 2, m.label_width, h - 2, f.caption});
    rows.push_back({n(f.value, m), "label", group, value_left, y, value_w, h, kFontFlagOffCaption});
  }
  rows.push_back({n("实物注释彩条框", m), "picture", group, 0, m.group_height - m.bar_h, m.bar_w, m.bar_h, ""});
  // The drop-down lists come last so they open over the rows below them.
  rows.push_back({n("实物字体名列表框", m), "list", group, value_left, name_list_top, w - value_left - 2, 200, ""});
  // Both lists start at the value's left edge and reach under the arrow label too, 131 - 74 - 2 =
  // 55 pixels in the small form. They cover the flag rows while open.
  rows.push_back({n("实物字体大小列表框", m), "list", group, value_left, size_list_top, w - value_left - 2, 200, ""});
}

// The preview width is passed separately because it must match the surface that
// connect_editor_access creates for this form's canvas.
void add_arrow_page(std::vector<FormControlRow>& rows, const PanelMeasures& m, int preview_w) {
  const std::string page = n("实物箭头页", m), group = n("实物箭头分组框", m);
  const int w = m.width, h = m.row_height, left = m.label_width + 4, spin_w = 18;
  // Leaves room for the spinner beside the box: 131 - 74 - 18 - 6 = 33 in the small form, 196 - 94
  // - 18 - 6 = 78 in the large.
  const int edit_w = w - left - spin_w - 6;
  rows.push_back({group, "group", page, 0, 0, w, m.group_height, ""});
  rows.push_back({n("画箭头设置标签", m), "label", group, 0, 0, w, m.title_height, "画箭头设置"});
  int y = m.row_top;
  rows.push_back({n("实物箭类标签", m), "label", group, 2, y + 2, m.label_width, h - 2, "箭类型："});
  // Takes the width of box and spinner together because it shows the arrow type itself. The two
  // spinners below are just wide enough for their arrows; their values stand in the edit boxes.
  rows.push_back({n("实物箭类调节器", m), "spinner", group, left, y, edit_w + spin_w, h, ""});
  y += m.row_step;
  rows.push_back({n("实物箭刃标签", m), "label", group, 2, y + 2, m.label_width, h - 2, "箭刃长："});
  rows.push_back({n("实物箭刃编辑框", m), "edit", group, left, y, edit_w, h, ""});
  rows.push_back({n("实物箭刃调节器", m), "spinner", group, left + edit_w, y, spin_w, h, ""});
  y += m.row_step;
  rows.push_back({n("实物箭柄标签", m), "label", group, 2, y + 2, m.label_width, h - 2, "箭柄粗："});
  rows.push_back({n("实物箭柄编辑框", m), "edit", group, left, y, edit_w, h, ""});
  rows.push_back({n("实物箭粗调节器", m), "spinner", group, left + edit_w, y, spin_w, h, ""});
  y += m.row_step + 4;
  rows.push_back({n("实物箭头画板", m), "canvas", group, 2, y, preview_w, kArrowPreviewHeight, ""});
  rows.push_back({n("实物箭头彩条框", m), "picture", group, 0, m.group_height - m.bar_h, m.bar_w, m.bar_h, ""});
}

void add_settings_panel(std::vector<FormControlRow>& rows, const PanelMeasures& m, int left, int width, int preview_w) {
  const std::string tabs = n("实物选择夹", m);
  rows.push_back({tabs, "tabs", "", left, 62, width, 512, ""});
  // Component, annotation, arrow: apply_palette lists the colour bars in this same order and picks
  // one by page number 0 to 2, so the two orders must stay in step.
  rows.push_back({n("实物元件页", m), "page", tabs, 0, 0, 0, 0, "元件"});
  rows.push_back({n("实物注释页", m), "page", tabs, 0, 0, 0, 0, "注释"});
  rows.push_back({n("实物箭头页", m), "page", tabs, 0, 0, 0, 0, "箭头"});
  add_component_page(rows, m);
  add_annotation_page(rows, m);
  add_arrow_page(rows, m, preview_w);
}

std::vector<FormControlRow> make_rows() {
  // These are the designed places; place_controls moves controls later when the window or the
  // panel changes size. Parents stand before their children in the table, and 实物父按钮 is the pattern
  // from which further palette slots are copied.
  std::vector<FormControlRow> rows = {
      {"菜单工具条", "toolbar", "", 0, -16, 784, 40, ""},
      {"文件按钮", "button", "菜单工具条", 0, 0, 45, 40, "文件&F"},
      {"帮助按钮", "button", "菜单工具条", 0, 0, 45, 40, "帮助&H"},
      {"实物工具条", "toolbar", "", 0, 20, 842, 48, ""},
      // Tool box and component box of the palette; the backgrounds first.
      {"工具箱底标签", "label", "", 0, 69, 85, 109, ""},
      {"工具箱顶标签", "label", "", 8, 70, 72, 24, "工具箱"},
      {"实物_选择", "option", "", 5, 98, 77, 24, "选择"},
      {"实物_删除", "option", "", 5, 122, 77, 24, "删除"},
      {"实物_导线", "option", "", 5, 146, 77, 24, "导线"},
      {"实物导线标签", "label", "", 14, 156, 30, 2, ""},
      {"元件箱底标签", "label", "", 0, 192, 87, 60, ""},
      {"元件箱顶标签", "label", "", 4, 193, 75, 24, "\r\n元件箱"},
      {"实物上下标签", "label", "", 62, 194, 23, 24, ""},
      {"实物父按钮", "option", "", kPaletteSlotLeft, kPaletteFirstSlotTop, kPaletteSlotWidth, kPaletteSlotHeight, ""},
      // The experiment area and the canvas it is drawn on behind the scenes.
      {"后台画板", "canvas", "", 84, 68, 559, 507, ""},
      {"显示画板", "canvas", "", 84, 68, 559, 507, ""},
      {"实物注释编辑框", "memo", "显示画板", 0, 0, 32, 24, ""},
      {"实物提示超级编辑框", "rich_edit", "", 4, 578, 835, 40, ""},
      {"提示状态标签", "label", "", 4, 569, 6, 5, "●"},
  };
  // Both forms are built and share a right edge, 710 + 135 = 645 + 200 = 845; apply_panel_size
  // shows one and hides the other.
  add_settings_panel(rows, kSmall, 710, 135, kArrowPreviewWidth);
  add_settings_panel(rows, kLarge, 645, 200, kArrowPreviewWidthLarge);
  return rows;
}

// A built-in picture as an icon, white left out; no icon when the picture is
// not built in.
QIcon builtin_icon(const char* name) {
  const QImage image = image_from_picture(load_builtin_picture(name), 0xFFFFFF);
  // The empty icon is what show_face tests for to fall back to the caption.
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The face picture of a tool button; without it the caption stands on the
// right, where the picture has its word, so the wire button's swatch stays clear.
void show_face(QAbstractButton* button, const char* picture_name) {
  const QIcon icon = builtin_icon(picture_name);
  if (icon.isNull()) {
    // These are bare properties without a selector. style_tool_button recognises that by the
    // missing brace and wraps them in a QPushButton rule before adding its own, so keep braces
    // out.
    button->setStyleSheet(QStringLiteral("text-align: right; padding-right: 10px;"));
    return;
  }
  button->setText(QString());
  button->setIcon(icon);
  button->setIconSize(QSize(kPaletteFacePictureSize.w, kPaletteFacePictureSize.h));
}

// The name must match a row of make_rows, and T the widget class made for its kind: most callers
// here use the result at once, without testing it.
template <class T>
T* control(const std::string& name) {
  return named_control_as<T>(kMainFormName, name);
}

void set_background(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  // A child widget does not paint its Window colour unless told to; without this the palette
  // change would not show.
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<FormControlRow>& main_window_form_rows() {
  static const std::vector<FormControlRow> rows = make_rows();
  return rows;
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  // Set before any control exists: until the lookups below have run, the members reached through
  // this pointer are still null.
  main_window = this;
  // Closing hides the window but leaves the object alive, so its owner must destroy it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(kMainClientWidth, kMainClientHeight);
  // Has to come before the lookups, which find the controls by the names registered under
  // kMainFormName.
  build_form(this, kMainFormName, main_window_form_rows());

  display_canvas = control<ImageView>("显示画板");
  back_canvas = control<ImageView>("后台画板");
  hint_box = control<QTextEdit>("实物提示超级编辑框");
  hint_hidden_mark = control<QLabel>("提示状态标签");
  annotation_editor = control<QPlainTextEdit>("实物注释编辑框");
  panel_small = control<QTabWidget>("实物选择夹小");
  panel_large = control<QTabWidget>("实物选择夹大");
  main_toolbar = control<QToolBar>("实物工具条");
  menu_toolbar = control<QToolBar>("菜单工具条");
  palette_parent_button = control<QPushButton>("实物父按钮");
  palette_page_label = control<QLabel>("实物上下标签");
  font_list_small = control<QListWidget>("实物字体名列表框小");
  font_list_large = control<QListWidget>("实物字体名列表框大");

  back_canvas->hide();
  back_canvas->set_image_source(&back_surface.image());
  display_canvas->set_image_source(&display_surface.image());
  // The editor is sized to its text (the pad width and 8 pixels of height
  // beyond it): a thin margin and no scroll bars keep every line whole inside.
  annotation_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  annotation_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  annotation_editor->document()->setDocumentMargin(2);
  annotation_editor->hide();
  hint_hidden_mark->hide();
  font_list_small->hide();
  font_list_large->hide();
  // The size lists have no members and are reached by name. They are filled here, whereas the face
  // lists are merely hidden above and get no entries in this constructor.
  for (const char* name : {"实物字体大小列表框小", "实物字体大小列表框大"}) {
    QListWidget* sizes = control<QListWidget>(name);
    for (const std::string& size : annotation_font_sizes()) sizes->addItem(qt_text(size));
    sizes->hide();
  }

  // Gets its interval but is not started here. As a child of the window it is deleted with it.
  motor_clock = new QTimer(this);
  motor_clock->setInterval(kAnimationTickMs);

  build_toolbars();
  build_menus();
  style_controls();
}

MainWindow::~MainWindow() {
  // Drops the pointers without deleting anything; the buttons are child widgets, which QWidget's
  // destructor deletes afterwards.
  tool_buttons.clear();
  // If another window has taken over main_window, its pointer and connections are left alone.
  if (main_window != this) return;
  // Cleared first, so nothing that runs during the disconnecting can reach the half-destroyed
  // window through it.
  main_window = nullptr;
  disconnect_main_window();
}

void MainWindow::build_toolbars() {
  main_toolbar->setMovable(false);
  main_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // The designed toolbar; its last button, 退出, is inserted by start-up.
  const std::vector<ToolbarButton>& buttons = main_toolbar_buttons();
  // Written as i + 1 < size rather than i < size - 1, because the unsigned subtraction would wrap
  // round on an empty list.
  for (size_t i = 0; i + 1 < buttons.size(); ++i) {
    const ToolbarButton& b = buttons[i];
    // A negative picture number marks a separator. Separators are actions too, so they take up
    // positions in the bar.
    if (b.picture < 0) main_toolbar->addSeparator();
    else insert_toolbar_button(main_toolbar->actions().size(), b.caption, b.tip, b.picture);
  }
  connect(main_toolbar, &QToolBar::actionTriggered, this, [this](QAction* action) {
    // The index is looked up at the moment of the click and counts separators, so a button
    // inserted later shifts the numbers of those after it.
    call_hook(main_window_hooks.main_toolbar_button, main_toolbar->actions().indexOf(action));
  });

  menu_toolbar->setMovable(false);
  // The bar reaches 16 pixels above the client area; its buttons sit in the visible part.
  menu_toolbar->setStyleSheet(QStringLiteral("QToolBar { border: none; } QToolButton { margin-top: 16px; }"));
  int index = 0;
  for (const char* name : {"文件按钮", "帮助按钮"}) {
    connect(control<QToolButton>(name), &QToolButton::clicked, this,
            [index] { call_hook(main_window_hooks.menu_toolbar_button, index); });
    // The lambda above has already copied the old value, so 文件 reports 0 and 帮助 reports 1, the
    // numbers popup_menu tells the menus apart by.
    ++index;
  }
}

void MainWindow::insert_toolbar_button(int position, const std::string& caption, const std::string& tip, int picture) {
  const QList<QAction*> actions = main_toolbar->actions();
  char strip_name[32];
  // The number is padded to two digits: picture 7 is looked up as toolbar_07.
  std::snprintf(strip_name, sizeof strip_name, "toolbar_%02d", picture);
  auto* action = new QAction(builtin_icon(strip_name), qt_text(caption), main_toolbar);
  action->setToolTip(qt_text(tip));
  // A negative position also appends, as does one equal to the number of actions. Positions count
  // separators.
  if (position < 0 || position >= actions.size()) main_toolbar->addAction(action);
  else main_toolbar->insertAction(actions[position], action);
}

// Creates the entries without handlers. connect_menus and apply_menu_checks find them again
// through menu_item by caption, so the captions here serve as keys.
void MainWindow::build_menus() {
  file_menu = new QMenu(QString::fromUtf16(u"文件&F"), this);
  help_menu = new QMenu(QString::fromUtf16(u"帮助&H"), this);
  for (const char16_t* item : {u"开始新的实验", u"打开实验文件", u"保存当前实验"})
    file_menu->addAction(QString::fromUtf16(item));
  file_menu->addSeparator();
  struct Group {
    const char16_t* title;
    std::vector<const char16_t*> items;
  } groups[] = {
      {u"设置面板大小", {u"小面板", u"大面板"}},
      {u"电灯丝烧断效果", {u"灯泡发黑（默认）", u"灯泡外观无变化"}},
      {u"导线粗细设置", {u"特粗", u"粗", u"中", u"细"}},
      {u"短路提示设置", {u"仅文字提示", u"文字提示加着火效果"}},
      {u"指针调零与否", {u"已调零免操作", u"需手动调零"}},
      {u"元件标签显隐", {u"显示所有元件标签", u"只隐藏电源标签", u"隐藏所有元件标签"}},
      {u"标签字体大小", {u"小字体", u"大字体"}},
      {u"变阻器标识", {u"显示全部标识", u"只显动触头标识", u"隐藏全部标识"}},
  };
  bool first = true;
  for (const Group& g : groups) {
    QMenu* sub = file_menu->addMenu(QString::fromUtf16(g.title));
    // No QActionGroup makes the choices exclusive; apply_menu_checks sets or clears the mark of
    // one caption at a time.
    for (const char16_t* item : g.items) sub->addAction(QString::fromUtf16(item))->setCheckable(true);
    // Sets the panel size submenu apart from the preference submenus that follow it.
    if (first) file_menu->addSeparator();
    first = false;
  }
  for (const char16_t* item : {u"使用帮助", u"关于"}) help_menu->addAction(QString::fromUtf16(item));
}

void MainWindow::style_controls() {
  // Title labels of the palette and the settings panel, as designed: white
  // on a grey-green ground in the palette, white on brown in the panel.
  const QColor palette_ground(kPaletteGround.red, kPaletteGround.green, kPaletteGround.blue),
      brown(kSettingsTitleGround.red, kSettingsTitleGround.green, kSettingsTitleGround.blue);
  for (const char* name : {"工具箱底标签", "元件箱底标签"}) set_background(control<QLabel>(name), palette_ground);
  for (const char* name : {"工具箱顶标签", "元件箱顶标签"}) {
    QLabel* l = control<QLabel>(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  }
  set_background(palette_page_label, palette_ground);
  // Stands in until apply_palette clears the text and sets a drawn triangle, pointing down or up
  // with the palette's page.
  palette_page_label->setText(QString::fromUtf16(u"▼"));
  palette_page_label->setAlignment(Qt::AlignCenter);
  palette_page_label->setStyleSheet(QStringLiteral("color: white;"));
  // The swatch starts black; apply_drawing_colour repaints it through the same palette role when
  // the drawing colour changes.
  set_background(control<QLabel>("实物导线标签"), Qt::black);
  const char* const faces[][2] = {
      {"实物_选择", "tool_button_1"}, {"实物_删除", "tool_button_2"}, {"实物_导线", "tool_button_3"}};
  // Must be done before connect_palette runs: it reads these icons to derive the picture for the
  // checked state.
  for (const auto& face : faces) show_face(control<QPushButton>(face[0]), face[1]);
  for (const PanelMeasures* m : {&kSmall, &kLarge}) {
    for (const char* base : {"元件设置标签", "元件说明标签", "注释设置标签", "画箭头设置标签"}) {
      QLabel* l = control<QLabel>(n(base, *m));
      set_background(l, brown);
      l->setAlignment(Qt::AlignCenter);
      l->setStyleSheet(QStringLiteral("color: white;"));
    }
    for (const char* base : {"实物字体名下拉标签", "实物字大小下拉标签"})
      control<QLabel>(n(base, *m))->setAlignment(Qt::AlignCenter);
    // The usage text is to run over several lines and scroll downwards instead of widening the
    // label.
    control<QLabel>(n(kPanelDescriptionLabel, *m))->setWordWrap(true);
  }
  hint_box->setReadOnly(true);
  hint_hidden_mark->setStyleSheet(QStringLiteral("color: red; font-size: 5px;"));
}

QAction* MainWindow::menu_item(const std::string& caption) const {
  const QString text = qt_text(caption);
  for (QMenu* menu : {file_menu, help_menu}) {
    // The search is recursive, so entries inside submenus are found as well.
    for (QAction* action : menu->findChildren<QAction*>()) {
      // An action that opens a submenu carries its title as text and is skipped: 设置面板大小 yields
      // nullptr, while 小面板 inside it is found.
      if (action->text() == text && !action->menu()) return action;
    }
  }
  return nullptr;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The handler may itself resize a window that is too small, which brings control back here; it
  // then returns without laying out, leaving that to the second pass.
  call_hook(main_window_hooks.main_window_size);
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The handler records whether the window is minimised, and handle_main_window_size does nothing
  // while it is.
  if (event->type() == QEvent::WindowStateChange) call_hook(main_window_hooks.main_window_placement);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing is accepted without asking the user anything.
  event->accept();
  handle_main_window_destroyed();
}

// This asks the event loop to end and then returns, so code after the call still runs and start-up
// code gets control back once the loop has ended.
void handle_main_window_destroyed() { QCoreApplication::exit(0); }
