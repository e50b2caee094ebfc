#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <cstdlib>

#include "base/hooks.h"
#include "controls/main_preferences.h"
#include "app/main_window.h"
#include "model/drawing_colours.h"
#include "model/model.h"
#include "app/wiring.h"
#include "base/numbers.h"
#include "controls/annotation_font.h"
#include "controls/palette.h"
#include "files/main_toolbar.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/picture_loading.h"
#include "platform/preferences.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"

const char* const kPlacingHint =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
    "\r\n"
    "停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。";

namespace {

template <class T>
T* control(const std::string& name) {
  return named_control_as<T>(kMainFormName, name);
}

// Both twins of a settings-panel control.
template <class T>
std::vector<T*> twins(const char* base) {
  return {control<T>(std::string(base) + "小"), control<T>(std::string(base) + "大")};
}

// What the preferences store could not keep during start-up, to be said
// once the window is up.
std::string unsaved_message;

void show_picture(const char* name, const Picture& picture) {
  if (ImageView* view = control<ImageView>(name)) view->set_image(image_from_picture(picture));
}

}  // namespace

int add_font_family_to_lists(const std::string& face_name) {
  for (QListWidget* list : {main_window->font_list_small, main_window->font_list_large})
    list->addItem(qt_text(face_name));
  return 1;
}

void fill_font_name_lists() {
  for (const std::string& name : font_family_names())
    if (!add_font_family_to_lists(name)) break;
}

void init_annotation_font() {
  MainWindow& w = *main_window;
  const QFont format_font = w.hint_box->currentCharFormat().font().resolve(w.hint_box->document()->defaultFont());
  const std::string name = gbk_text(format_font.family());

  QFont editor_font = w.annotation_editor->font();
  editor_font.setFamily(format_font.family());
  w.annotation_editor->setFont(editor_font);

  mouse.annotation_font.name = name;
  for (QLabel* label : twins<QLabel>("实物字体名标签")) label->setText(qt_text(name));
  mouse.annotation_font.bold = 0;
  mouse.annotation_font.italic = 0;
  mouse.annotation_font.underline = 0;
  mouse.annotation_font.strikeout = 0;
  annotation_editor_font = mouse.annotation_font;

  for (int i = 0; i < w.font_list_small->count(); ++i) {
    if (gbk_text(w.font_list_small->item(i)->text()) != name) continue;
    w.font_list_small->setCurrentRow(i);
    if (i < w.font_list_large->count()) w.font_list_large->setCurrentRow(i);
  }

  const int size = w.annotation_editor->font().pointSize();
  for (QLabel* label : twins<QLabel>("实物字体大小标签")) label->setText(qt_text(int_to_text(size)));

  // Pad width and line height of an empty annotation, measured on the
  // experiment area's canvas in the editor's font.
  FontSpec font = mouse.annotation_font;
  font.size = size;
  QtCanvas canvas(1, 1);
  canvas.set_font(font);
  mouse.annotation_pad_width = canvas.text_width("aaa");
  mouse.annotation_line_height = canvas.text_height("f");
}

void load_palette_and_pictures() {
  load_builtin_pictures();
  for (const char* name : {"实物元件彩条框小", "实物注释彩条框小", "实物箭头彩条框小"})
    show_picture(name, pictures.colour_bar_bitmap);
  for (const char* name : {"实物元件彩条框大", "实物注释彩条框大", "实物箭头彩条框大"})
    show_picture(name, pictures.colour_bar_bitmap_small);

  const std::vector<std::string>& tools = palette_tool_texts();
  for (int i = 1; i <= kPaletteSize; ++i) experiment.toolbox_tools[i] = tools[i - 1];
  experiment.toolbox_size = kPaletteSize;

  QPushButton* slot1 = main_window->palette_parent_button;
  set_control_tag(slot1, "1");
  tool_buttons.clear();
  tool_buttons.push_back(slot1);
  slot1->setChecked(true);
  if (const Picture* face = picture_at(pictures.toolbox_captions, 1)) {
    slot1->setText(QString());
    slot1->setIcon(QPixmap::fromImage(image_from_picture(*face)));
    slot1->setIconSize(QSize(face->width, face->height));
  } else {
    slot1->setText(qt_text(experiment.toolbox_tools[1]));
  }
  experiment.current_tool = "电源";
  const Picture page1 = load_builtin_picture("palette_page_1");
  if (!page1.empty()) main_window->palette_page_label->setPixmap(QPixmap::fromImage(image_from_picture(page1)));
  experiment.toolbox_scroll = 0;
}

void handle_main_window_created() {
  MainWindow& w = *main_window;
  // 1. Frame size.
  prefs.frame_extra_height = kMainClientHeight - w.height();
  prefs.frame_extra_width = kMainClientWidth - w.width();
  // 2. The start-up runs while the window is minimised.
  w.setWindowState(Qt::WindowMinimized);
  // 3. Run directory and preferences store.
  prefs.program_dir = run_directory();
  prefs.portable_settings = choose_preferences_store(prefs.program_dir);
  // 4. The toolbar's exit button, number 10.
  const ToolbarButton& exit_button = main_toolbar_buttons().back();
  w.insert_toolbar_button(11, exit_button.caption, exit_button.tip, exit_button.picture);
  // 5, 6. Fonts.
  fill_font_name_lists();
  init_annotation_font();
  // 7. First pages of the settings panel.
  w.panel_small->setCurrentIndex(0);
  w.panel_large->setCurrentIndex(0);
  // 8, 10-15. The eleven preferences and their menu checks. A bad stored
  // value is rewritten, and the message of a store that cannot be written
  // waits until the window is up.
  unsaved_message.clear();
  auto* const message_hook = platform_hooks.preferences_message;
  platform_hooks.preferences_message = [](const std::string& text) { unsaved_message = text; };
  const std::vector<MenuCheck> checks = read_main_window_preferences();
  platform_hooks.preferences_message = message_hook;
  // 9. Arrow edit boxes.
  for (QLineEdit* e : twins<QLineEdit>("实物箭刃编辑框")) e->setText(qt_text(int_to_text(prefs.arrow_blade_length)));
  for (QLineEdit* e : twins<QLineEdit>("实物箭柄编辑框")) e->setText(qt_text(int_to_text(prefs.arrow_shaft_width)));
  w.panel_large->setVisible(prefs.settings_panel_large == 1);
  w.panel_small->setVisible(prefs.settings_panel_large != 1);
  for (const MenuCheck& check : checks)
    if (QAction* item = w.menu_item(check.item)) item->setChecked(check.checked == 1);
  // 16. Pointers, caption and hint.
  experiment.drawing_colour = kStartingDrawingColour;
  for (QWidget* bar : twins<QWidget>("实物元件彩条框")) bar->setCursor(colouring_cursor());
  set_standard_cursor(w.display_canvas, 2);
  w.setWindowTitle(QStringLiteral("Marvolant V" MARVOLANT_VERSION));
  QPalette hint_palette = w.hint_box->palette();
  hint_palette.setColor(QPalette::Base, hint_palette.color(QPalette::Window));
  w.hint_box->setPalette(hint_palette);
  experiment.tool_hint = kPlacingHint;
  write_hint_box(experiment.tool_hint);
  // 17. Palette and pictures.
  load_palette_and_pictures();
  // 18. Start-up done.
  w.setWindowState(Qt::WindowMaximized);
  // The subsystems meet only now that the window, its palette and its
  // preferences are there; the command-line file needs them all.
  connect_program();
  // Every hook of the linked parts is filled now; an empty one is a fault of
  // the wiring (a debug build stops here and names it).
  check_hooks_filled();
  // Shown by the event loop, once the window is on the screen; the store
  // told it once, so a later failed store does not tell it again.
  if (!unsaved_message.empty())
    QMetaObject::invokeMethod(
        &w, [text = unsaved_message] { call_hook(platform_hooks.preferences_message, text); }, Qt::QueuedConnection);
  // 19. A file named on the command line. A name GBK cannot hold would open
  // another file, or none: it is refused as the file dialogs refuse it.
  const TextArray args = command_line_arguments();
  if (args.empty()) return;
  if (gbk_holds(QCoreApplication::arguments().value(1).toUtf8().toStdString()))
    call_hook(main_window_hooks.command_line_file, args[0]);
  else
    show_message(kUnusableFileNameMessage, "提示");
}

void name_program_for_the_desktop() {
  // The toolkit gives every X11 window the application name as its class,
  // which it otherwise takes from the name the program was started by.
  QCoreApplication::setApplicationName(QStringLiteral("marvolant"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.marvolant.Marvolant"));
}

int install_program_icon() {
  QIcon icon;
  const QDir pictures(QStringLiteral(":/pictures"));
  for (const QString& name : pictures.entryList({QStringLiteral("app_icon_*.png")}, QDir::Files))
    icon.addFile(pictures.filePath(name));
  if (icon.isNull()) return 0;
  QApplication::setWindowIcon(icon);
  return 1;
}

int install_toolkit_translation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return 0;
  auto* translator = new QTranslator(app);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return 0;
  }
  QCoreApplication::installTranslator(translator);
  return 1;
}

int start_program(int argc, char** argv) {
  QApplication app(argc, argv);
  name_program_for_the_desktop();
  // Without it the file dialogs and their overwrite question come up in English.
  install_toolkit_translation();
  install_program_icon();
  init_platform();
  place_toolkit_settings();
  init_global_data();
  std::atexit(free_global_data);
  MainWindow window;
  handle_main_window_created();
  window.show();
  app.exec();
  return 0;
}
