// The whole program in one window: the main window after its start-up, its
// experiment area driven by real mouse events, the files through the real
// file dialog, and the command-line file at start.
#include "app/wiring.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QAction>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/hooks.h"
#include "model/geometry.h"
#include "app/main_window.h"
#include "model/model.h"
#include "app/startup.h"
#include "controls/help.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "controls/qt_parameter_dialog.h"
#include "diagram/qt_diagram_window.h"
#include "board/board_globals.h"
#include "board/qt_board_window.h"
#include "board/testdata/board_places.h"
#include "experiment_view/view.h"
#include "experiment_view/qt_instrument_windows.h"
#include "files/file_container.h"
#include "files/experiment_text.h"
#include "files/file_hooks.h"
#include "interaction/hooks.h"
#include "interaction/interaction.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "platform/file_io.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/modal_answers.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"
#include "platform/text_boxes.h"
#include "platform/testdata/stand_in_opener.h"
#include "base/test_printers.h"

namespace fs = std::filesystem;

namespace {

// The toolkit keeps a reference to argc and reads argv whenever the program
// asks for its arguments, so a test can name a command-line file.
int app_argc = 1;
char app_name[] = "app_wiring_test";
char* app_argv[] = {app_name, nullptr, nullptr};
std::string command_line_path;

QApplication& application() {
  static QApplication* app = [] {
    auto* a = new QApplication(app_argc, app_argv);
    init_platform();
    return a;
  }();
  return *app;
}

struct Shown {
  std::string text;
  std::string title;
  bool question;
};
std::vector<Shown> shown;
int question_answer = 0;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class WiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    root = fs::temp_directory_path() / ("mrv_wiring_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    init_global_data();
    hooks_found = save_hook_values();
    shown.clear();
    question_answer = 0;
    platform_hooks.message_box = [](const MessageRequest& r) {
      shown.push_back({r.text, r.title, r.question});
      return r.question ? question_answer : 0;
    };
  }
  void TearDown() override {
    answers.expect_all_answered();
    if (board_window) delete board_window;
    window.reset();
    app_argc = 1;
    app_argv[1] = nullptr;
    // What the start-up filled, and the message box's stand-in.
    restore_hook_values(hooks_found);
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  // The program's own start-up: the window, its created event (which joins
  // the subsystems and opens a command-line file), then shown.
  void start(const std::string& command_line_file = {}) {
    if (!command_line_file.empty()) {
      command_line_path = command_line_file;
      app_argv[1] = command_line_path.data();
      app_argc = 2;
    }
    window = std::make_unique<MainWindow>();
    handle_main_window_created();
    window->show();
    QApplication::processEvents();
  }

  // Real toolkit events on 显示画板.
  void send(QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p.x, p.y), QPointF(p.x, p.y), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window->display_canvas, &e);
  }
  void click(Point p) {
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  void move(Point p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
  void double_click(Point p) {
    click(p);
    send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  Point terminal(int index, const char* end) {
    Point p;
    EXPECT_EQ(terminal_point(experiment.components.at(index - 1), end, p.x, p.y), 1);
    return p;
  }
  void wire(int from, const char* from_end, int to, const char* to_end) {
    Point a = terminal(from, from_end), b = terminal(to, to_end);
    click(a);
    for (int k = 1; k <= 4; ++k) move({a.x + (b.x - a.x) * k / 5 + 30, a.y + (b.y - a.y) * k / 5});
    click(b);
  }
  void press_button(const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(find_control(kMainFormName, name));
    ASSERT_NE(button, nullptr);
    button->click();
  }
  // The palette button of a tool, as a pupil would choose it.
  void choose_tool(const char* kind) {
    if (std::string(kind) == "导线") {
      press_button("实物_导线");
      return;
    }
    experiment.current_tool = kind;
  }
  // A power supply, a lamp and a switch placed from the palette.
  void place_supply_lamp_and_switch() {
    choose_tool("电源");
    click({120, 40});
    choose_tool("电灯");
    click({120, 300});
    choose_tool("开关");
    click({400, 170});
    ASSERT_EQ(experiment.components.size(), 3u);
  }
  // The three in one loop, the switch closed.
  void build_lit_circuit() {
    place_supply_lamp_and_switch();
    choose_tool("导线");
    wire(1, "∧", 3, "∧");
    wire(3, "∨", 2, "∨");
    wire(2, "∧", 1, "∨");
    ASSERT_EQ(experiment.wires.size(), 3u);
    press_button("实物_选择");
    const Component& sw = experiment.components[2];
    double_click({sw.x + 76, sw.y + 20});
    ASSERT_EQ(experiment.components[2].state, 1);
  }
  // A two-range ammeter, the multimeter and a resistance box placed on the
  // area, then with the select tool each right-clicked, which opens its
  // window; `before_clicks` runs between.
  template <class BeforeClicks>
  void right_click_three_instruments(BeforeClicks&& before_clicks) {
    choose_tool("流表双");
    click({60, 40});
    choose_tool("多用表");
    click({330, 60});
    choose_tool("电阻箱");
    click({80, 330});
    ASSERT_EQ(experiment.components.size(), 3u);
    before_clicks();
    press_button("实物_选择");
    auto right_click = [this](const Component& c, int dx, int dy) {
      const Point p{c.x + dx, c.y + dy};
      send(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
      send(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    };
    right_click(experiment.components[0], 70, 60);
    right_click(experiment.components[1], 60, 100);
    right_click(experiment.components[2], 60, 40);
  }
  QImage lamp_pixels() {
    const Component& lamp = experiment.components.at(1);
    return window->display_surface.image().copy(lamp.x, lamp.y, 150, 110);
  }
  QString hint_text() { return window->hint_box->toPlainText(); }

  // Answers the next file dialog with a path (empty: cancel) once it shows.
  void answer_file_dialog(const fs::path& path, FileDialogSeen* seen) {
    answers.answer_file_dialog(QString::fromStdString(path.string()), seen);
  }
  void press_toolbar(int index) { window->main_toolbar->actions().at(index)->trigger(); }

  fs::path root;
  std::unique_ptr<MainWindow> window;
  HookValues hooks_found;
  ModalAnswers answers;
};

TEST_F(WiringTest, SupplyLampAndSwitchWiredOnTheWindowLightTheLampOnTheDisplay) {
  start();
  EXPECT_EQ(experiment_surfaces.display, &window->display_surface);
  EXPECT_EQ(window->display_surface.width(), window->display_canvas->width());
  place_supply_lamp_and_switch();
  choose_tool("导线");
  EXPECT_EQ(experiment.current_tool, "导线");
  wire(1, "∧", 3, "∧");
  wire(3, "∨", 2, "∨");
  wire(2, "∧", 1, "∨");
  ASSERT_EQ(experiment.wires.size(), 3u);
  const QImage dark = lamp_pixels();
  EXPECT_EQ(experiment.components[1].state, 0);

  press_button("实物_选择");
  EXPECT_EQ(experiment.current_tool, "");
  const Component& sw = experiment.components[2];
  double_click({sw.x + 76, sw.y + 20});
  const Component& lamp = experiment.components[1];
  EXPECT_EQ(experiment.components[2].state, 1);
  EXPECT_EQ(lamp.in_circuit, 1);
  EXPECT_GE(lamp.state, 1);
  EXPECT_LE(lamp.state, 6);
  EXPECT_NE(lamp_pixels(), dark);
  EXPECT_TRUE(hint_text().startsWith(qt_text(kClosedCircuitMessage))) << hint_text().toStdString();
  // The settings panel shows the switch the double click acted on.
  EXPECT_EQ(qobject_cast<QLineEdit*>(find_control(kMainFormName, "名称编辑框大"))->text(), qt_text(sw.label));
}

// The solver writes the hint box through its own hook, filled with the
// function that writes the window's box.
TEST_F(WiringTest, TheSolversHintReachesTheHintBox) {
  start();
  call_hook(solver_hooks.hint_box_text, "直接写");
  EXPECT_EQ(hint_text(), QString::fromUtf16(u"直接写"));
  build_lit_circuit();
  EXPECT_TRUE(hint_text().startsWith(qt_text(kClosedCircuitMessage))) << hint_text().toStdString();
}

// Every move over the area writes the hint again. The same text leaves the
// box as it was, not laid out again, but shown from its start with nothing
// selected, as a fresh write shows it; another text replaces it.
TEST_F(WiringTest, TheSameHintWrittenAgainIsShownFromItsStartAsAFreshWriteWould) {
  start();
  build_lit_circuit();
  QTextEdit* box = window->hint_box;
  std::string long_hint;
  for (int k = 0; k < 400; ++k) long_hint += "提示：电流表" + std::to_string(k) + "实际电流为0.5安培\r\n";
  call_hook(solver_hooks.hint_box_text, long_hint);
  QApplication::processEvents();
  int writes = 0;
  const QMetaObject::Connection counting = QObject::connect(box, &QTextEdit::textChanged, [&writes] { ++writes; });
  const QString shown = hint_text();
  ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
  QTextCursor selection(box->document());
  selection.setPosition(40);
  selection.setPosition(90, QTextCursor::KeepAnchor);
  box->setTextCursor(selection);
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);

  call_hook(solver_hooks.hint_box_text, long_hint);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(hint_text(), shown);
  EXPECT_EQ(box->textCursor().position(), 0);
  EXPECT_FALSE(box->textCursor().hasSelection());
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);

  experiment.circuit_hint = kClosedCircuitMessage;
  handle_experiment_area_mouse_move(300, 300);
  handle_experiment_area_mouse_move(301, 300);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(hint_text(), qt_text(kClosedCircuitMessage));
  QObject::disconnect(counting);
}

TEST_F(WiringTest, SaveNewAndOpenThroughTheToolbarGiveBackTheSameExperiment) {
  start();
  build_lit_circuit();
  const std::vector<Component> components = experiment.components;
  const std::vector<Wire> wires = experiment.wires;
  const QImage lit = window->display_surface.image();
  const fs::path file = root / "lamp.aie";

  FileDialogSeen seen;
  answer_file_dialog(root / "lamp", &seen);  // the dialog adds the extension
  press_toolbar(3);
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.title, QString::fromUtf16(u"保存实验文件："));
  EXPECT_EQ(seen.filters, QStringList{QString::fromUtf16(u"电路实验文件(*.aie) (*.aie)")});
  EXPECT_EQ(seen.suffix, QStringLiteral("aie"));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(shown.empty());

  press_toolbar(1);  // 开始
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(experiment.current_tool, "电源");
  EXPECT_TRUE(qobject_cast<QLineEdit*>(find_control(kMainFormName, "名称编辑框大"))->text().isEmpty());
  EXPECT_NE(window->display_surface.image(), lit);

  answer_file_dialog(file, &seen);
  QApplication::processEvents();
  PaintCounter paints;
  window->display_canvas->installEventFilter(&paints);
  press_toolbar(2);
  QApplication::processEvents();
  window->display_canvas->removeEventFilter(&paints);
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(seen.title, QString::fromUtf16(u"打开实验文件："));
  ASSERT_EQ(experiment.components.size(), components.size());
  for (size_t i = 0; i < components.size(); ++i) {
    EXPECT_EQ(experiment.components[i].id, components[i].id);
    EXPECT_EQ(experiment.components[i].kind, components[i].kind);
    EXPECT_EQ(experiment.components[i].x, components[i].x);
    EXPECT_EQ(experiment.components[i].y, components[i].y);
    EXPECT_EQ(experiment.components[i].state, components[i].state);
  }
  ASSERT_EQ(experiment.wires.size(), wires.size());
  for (size_t i = 0; i < wires.size(); ++i) {
    EXPECT_EQ(experiment.wires[i].end_a, wires[i].end_a);
    EXPECT_EQ(experiment.wires[i].end_b, wires[i].end_b);
    EXPECT_EQ(experiment.wires[i].points, wires[i].points);
  }
  // Opened, solved and drawn as it was saved; the select tool is left.
  EXPECT_EQ(experiment.current_tool, "");
  EXPECT_GE(experiment.components[1].state, 1);
  EXPECT_EQ(window->display_surface.image(), lit);
  // The view on the screen was told to repaint after the redraw.
  EXPECT_GT(paints.count, 0);
}

TEST_F(WiringTest, FileMenuItemsRunTheirCommandsAndACancelledDialogChangesNothing) {
  start();
  build_lit_circuit();
  answer_file_dialog({}, nullptr);
  window->menu_item("打开实验文件")->trigger();
  EXPECT_EQ(experiment.components.size(), 3u);

  FileDialogSeen seen;
  answer_file_dialog(root / "menu.aie", &seen);
  window->menu_item("保存当前实验")->trigger();
  EXPECT_EQ(seen.title, QString::fromUtf16(u"保存实验文件："));
  EXPECT_TRUE(fs::exists(root / "menu.aie"));

  window->menu_item("开始新的实验")->trigger();
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(experiment.current_tool, "电源");
  ASSERT_FALSE(tool_buttons.empty());
  EXPECT_TRUE(tool_buttons[0]->isChecked());
}

// The experiment area's canvases follow the area when the window grows, and
// the circuit is drawn again on them.
TEST_F(WiringTest, CanvasesFollowTheAreaWhenTheWindowGrows) {
  start();
  build_lit_circuit();
  const QImage lit = lamp_pixels();
  window->setWindowState(Qt::WindowNoState);
  window->resize(1300, 900);
  QApplication::processEvents();
  ASSERT_EQ(window->size(), QSize(1300, 900));
  EXPECT_GT(window->display_canvas->width(), 559);
  EXPECT_EQ(window->display_surface.width(), window->display_canvas->width());
  EXPECT_EQ(window->display_surface.height(), window->display_canvas->height());
  EXPECT_EQ(window->back_surface.width(), window->display_canvas->width());
  EXPECT_EQ(lamp_pixels(), lit);
  // Placing near the new right edge works: the area is as wide as it shows.
  choose_tool("电阻");
  click({window->display_canvas->width() - 120, 60});
  EXPECT_EQ(experiment.components.size(), 4u);
}

// A file name that GBK cannot spell would be written under another name.
TEST_F(WiringTest, NameThatGbkCannotHoldIsRefusedWithAMessage) {
  start();
  build_lit_circuit();
  const fs::path odd = root / fs::u8path(u8"实验\U0001F600.aie");
  answer_file_dialog(odd, nullptr);
  press_toolbar(3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kUnusableFileNameMessage);
  EXPECT_EQ(shown[0].title, "提示");
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_regular_file()) ++files;
  EXPECT_EQ(files, 0u);
  EXPECT_EQ(experiment.components.size(), 3u);
}

// Every save dialog of the program (the experiment, the hand drawing, the
// pictures of the area, the board and the diagram) counts a name in bytes
// of UTF-8, as the system does: a name of 256 bytes, 84 Chinese characters
// or 252 letters and the ending, is told at once, nothing is written and the
// dialog stays open for another; a name of 255 bytes is saved.
TEST_F(WiringTest, EverySaveDialogTellsOfANameTooLongAndStaysOpenForAnother) {
  ASSERT_EQ(::pathconf(root.c_str(), _PC_NAME_MAX), 255) << "the edges below are for names of 255 bytes";
  start();
  build_lit_circuit();
  const auto chinese = [](int n) {
    std::u16string name;
    for (int i = 0; i < n; ++i) name += u"电";
    return QString::fromStdU16String(name);
  };
  struct SavePath {
    const char* what;
    const char* ending;
    std::function<void()> save;
  };
  const SavePath paths[] = {
      {"experiment", ".aie", [this] { press_toolbar(3); }},
      {"area picture", ".bmp", [this] { press_toolbar(5); }},
      {"hand drawing",
       ".aip",
       [this] {
         press_toolbar(7);
         board_window->toolbar->actions().at(3)->trigger();
       }},
      {"board picture", ".bmp", [] { board_window->toolbar->actions().at(5)->trigger(); }},
      {"diagram picture",
       ".bmp",
       [this] {
         press_toolbar(6);
         diagram_window->save_button->click();
       }},
  };
  const QString folder = QString::fromStdString(root.string()) + QStringLiteral("/");
  // Files only: the toolkit keeps its dialogs' settings in a folder here.
  const auto entries = [this] {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(root)) files += entry.is_regular_file() ? 1 : 0;
    return files;
  };
  for (const SavePath& path : paths) {
    const auto before = entries();
    const QString ending = QString::fromLatin1(path.ending);
    for (const QString& name : {chinese(84) + ending, QString(252, QLatin1Char('a')) + ending}) {
      shown.clear();
      int answered = 0;
      bool open_again = false;
      answers.answer_next<QFileDialog>([&](QFileDialog* dialog) {
        if (++answered == 1) {
          ModalAnswers::type_into_file_dialog(dialog, folder + name);
          return;
        }
        open_again = dialog->isVisible();
        dialog->reject();
      });
      path.save();
      answers.expect_all_answered();
      EXPECT_TRUE(open_again) << path.what << ": the dialog stays open after the message";
      ASSERT_EQ(shown.size(), 1u) << path.what;
      EXPECT_EQ(shown[0].text, kNameTooLongFileMessage) << path.what;
      EXPECT_EQ(shown[0].title, "提示");
      EXPECT_EQ(entries(), before) << path.what << ": nothing is written";
    }
    shown.clear();
    const QString fitting = chinese(83) + QStringLiteral("ab") + ending;
    question_answer = 0;
    answers.answer_file_dialog(folder + fitting);
    path.save();
    answers.expect_all_answered();
    EXPECT_TRUE(fs::exists(fs::path((folder + fitting).toStdString()))) << path.what;
    for (const Shown& m : shown) EXPECT_TRUE(m.question) << path.what << ": " << m.text;
    fs::remove(fs::path((folder + fitting).toStdString()));
  }
}

// A meter read from a file with a zero error turns the zeroing menu to
// 需手动调零.
TEST_F(WiringTest, ZeroingMenuFollowsAFileThatNeedsZeroing) {
  start();
  ASSERT_TRUE(window->menu_item("已调零免操作")->isChecked());
  file_hooks.meter_zeroing_menu(1);
  EXPECT_TRUE(window->menu_item("需手动调零")->isChecked());
  EXPECT_FALSE(window->menu_item("已调零免操作")->isChecked());
}

TEST_F(WiringTest, PictureOfTheAreaIsSavedAsBmpAndThenOfferedForViewing) {
  start();
  build_lit_circuit();
  FileDialogSeen seen;
  answer_file_dialog(root / "area.jpg", &seen);
  press_toolbar(5);
  EXPECT_EQ(seen.title, QString::fromUtf16(u"保存当前实物图："));
  EXPECT_EQ(seen.suffix, QStringLiteral("BMP"));
  ASSERT_EQ(seen.filters.size(), 3);
  EXPECT_EQ(seen.filters[1], QString::fromUtf16(u"支持的图象文件(JPG,BMP,GIF) (*.jpg *.bmp *.gif)"));
  std::string bytes;
  ASSERT_TRUE(read_whole_file((root / "area.jpg").string(), bytes));
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  const QImage saved =
      QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  EXPECT_EQ(saved.size(), window->display_surface.image().size());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            window->display_surface.image().convertToFormat(QImage::Format_RGB32));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].question);
  EXPECT_EQ(shown[0].text, "成功保存实物图，是否查看？");
  EXPECT_EQ(shown[0].title, "信息：");
}

// 帮助 and a saved picture answered 是 are both handed to the desktop's
// opener through open_with_desktop, which quietly ends one still running
// when the program ends.
TEST_F(WiringTest, HelpAndAViewedPictureReachTheDesktopsOpener) {
  start();
  // Not a build folder, so the page goes to the user's data folder.
  prefs.program_dir = from_utf8((root / "prog").string());
  prefs.portable_settings = 0;
  StandInOpener opener(root / "bin", 0);
  ASSERT_TRUE(opener.ready());

  press_toolbar(9);
  opener.release();
  ASSERT_EQ(wait_for_desktop_openers(), 1);
  EXPECT_EQ(opener.opened(), to_utf8(user_data_dir() + "/" + kHelpFileName));

  question_answer = 1;
  answer_file_dialog(root / "area.bmp", nullptr);
  press_toolbar(5);
  opener.release();
  ASSERT_EQ(wait_for_desktop_openers(), 1);
  EXPECT_EQ(opener.opened(), (root / "area.bmp").string());
  ASSERT_EQ(shown.size(), 1u) << "only the question, no failure";
  EXPECT_TRUE(shown[0].question);
}

TEST_F(WiringTest, FailedPictureSaveIsReportedInsteadOfTheQuestion) {
  start();
  answer_file_dialog(root / "no such folder" / "area.bmp", nullptr);
  press_toolbar(5);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].question);
  EXPECT_EQ(shown[0].title, "提示");
  EXPECT_EQ(shown[0].text, "图片没有保存成功。请检查文件夹能否写入、磁盘是否已满。");
}

TEST_F(WiringTest, CommandLineExperimentStartsSolvedWithTheSelectTool) {
  {
    start();
    build_lit_circuit();
    answer_file_dialog(root / "start.aie", nullptr);
    press_toolbar(3);
    ASSERT_TRUE(fs::exists(root / "start.aie"));
    window.reset();
    init_global_data();
  }
  start((root / "start.aie").string());
  ASSERT_EQ(experiment.components.size(), 3u);
  EXPECT_EQ(experiment.wires.size(), 3u);
  EXPECT_EQ(experiment.current_tool, "");
  EXPECT_GE(experiment.components[1].state, 1);
  EXPECT_TRUE(hint_text().startsWith(qt_text(kClosedCircuitMessage))) << hint_text().toStdString();
  EXPECT_TRUE(find_control(kMainFormName, "实物_选择")->property("checked").toBool());
  EXPECT_FALSE(tool_buttons.at(0)->isChecked());
  // The lamp is drawn lit, not on a blank area.
  const QImage lamp = lamp_pixels();
  int coloured = 0;
  for (int y = 0; y < lamp.height(); ++y)
    for (int x = 0; x < lamp.width(); ++x)
      if (lamp.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
  EXPECT_GT(coloured, 500);
  EXPECT_TRUE(shown.empty());
}

TEST_F(WiringTest, UndecipherableCommandLineFileGivesTheMessageAndAnEmptyExperiment) {
  std::ofstream(root / "broken.aie") << "not an experiment file at all";
  start((root / "broken.aie").string());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kUnreadableFileMessage);
  EXPECT_EQ(shown[0].title, "提示");
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(experiment.wires.empty());
  // The program goes on with the empty area and the select tool.
  EXPECT_EQ(experiment.current_tool, "");
  choose_tool("电源");
  click({120, 40});
  EXPECT_EQ(experiment.components.size(), 1u);
}

// A command-line name with no file behind it, or one longer than the system
// holds, is told as such, not as a damaged file; the program goes on.
TEST_F(WiringTest, CommandLineNameOfNoFileOrTooLongIsToldByItsCause) {
  const std::pair<fs::path, std::string> cases[] = {
      {root / "missing.aie", "无法打开这个文件：没有这个名字的文件。请检查文件名和它所在的文件夹。"},
      {root / (std::string(252, 'n') + ".aip"),
       "文件名太长，系统存不下这样长的名字，所以没有打开。请检查文件名是否写对了。"},
  };
  for (const auto& [path, message] : cases) {
    window.reset();
    init_global_data();
    shown.clear();
    start(path.string());
    ASSERT_EQ(shown.size(), 1u) << path.filename();
    EXPECT_EQ(shown[0].text, message) << path.filename();
    EXPECT_EQ(shown[0].title, "提示");
    EXPECT_TRUE(experiment.components.empty());
    EXPECT_TRUE(board.board_elements.empty());
  }
}

// A command-line name GBK cannot hold would, as GBK, name another file (here
// one that is there): it is refused as the file dialogs refuse it.
TEST_F(WiringTest, CommandLineNameGbkCannotHoldIsRefusedWithAMessage) {
  {
    start();
    build_lit_circuit();
    answer_file_dialog(root / fs::u8path(u8"实验?.aie"), nullptr);
    press_toolbar(3);
    ASSERT_TRUE(fs::exists(root / fs::u8path(u8"实验?.aie")));
    window.reset();
    init_global_data();
  }
  fs::copy_file(root / fs::u8path(u8"实验?.aie"), root / fs::u8path(u8"实验\U0001F600.aie"));
  start((root / fs::u8path(u8"实验\U0001F600.aie")).string());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kUnusableFileNameMessage);
  EXPECT_EQ(shown[0].title, "提示");
  EXPECT_TRUE(experiment.components.empty());
}

// The main toolbar's 手绘板 opens the board beside the experiment, which
// stays as it was; a second press brings the same board to the front.
TEST_F(WiringTest, BoardButtonOpensTheBoardWindowOnce) {
  start();
  build_lit_circuit();
  EXPECT_EQ(file_hooks.picture_canvas(2), nullptr);
  press_toolbar(7);  // 手绘板
  QApplication::processEvents();
  ASSERT_NE(board_window, nullptr);
  BoardWindow* first = board_window;
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), QString::fromUtf16(u"电路图手绘板"));
  EXPECT_EQ(file_hooks.picture_canvas(2), &first->front_surface);
  press_toolbar(7);
  EXPECT_EQ(board_window, first);
  EXPECT_EQ(experiment.components.size(), 3u);
  EXPECT_TRUE(shown.empty());

  // The board's element box is the program's: placing an element shows it there.
  const QPoint p(board_px(4), board_py(4));
  QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(first->front_canvas, &press);
  ASSERT_EQ(board.board_elements.size(), 1u);
  auto* name_box = qobject_cast<QLineEdit*>(find_control(kBoardFormName, "名称编辑框"));
  auto* kind_box = qobject_cast<QLineEdit*>(find_control(kBoardFormName, "类别编辑框"));
  ASSERT_NE(name_box, nullptr);
  EXPECT_EQ(name_box->text(), QString::fromUtf16(u"电源"));
  EXPECT_FALSE(kind_box->text().isEmpty());

  // Closing it discards the drawing and gives the experiment area the focus back.
  first->close();
  QApplication::processEvents();
  EXPECT_EQ(board_window, nullptr);
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_EQ(file_hooks.picture_canvas(2), nullptr);
  EXPECT_EQ(experiment.components.size(), 3u);
}

// A hand drawing named on the command line opens the board beside the main
// window with the drawing on it; the animation timer raises it later.
TEST_F(WiringTest, CommandLineHandDrawingOpensTheBoardWithTheDrawing) {
  {
    start();
    press_toolbar(7);
    QApplication::processEvents();
    ASSERT_NE(board_window, nullptr);
    const auto node = [](int c, int r) { return QPoint(board_px(c), board_py(r)); };
    auto click = [](QPoint p) {
      QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(board_window->front_canvas, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(board_window->front_canvas, &release);
    };
    click(node(4, 4));                         // 电源1 with its terminals on (3, 4) and (5, 4)
    board_window->box_buttons.at(5)->click();  // 电阻
    click(node(10, 4));
    qobject_cast<QAbstractButton*>(find_control(kBoardFormName, "手绘_导线"))->click();
    click(node(5, 4));
    click(node(9, 4));
    ASSERT_EQ(board.board_wires.size(), 1u);
    answer_file_dialog(root / "drawing.aip", nullptr);
    board_window->toolbar->actions().at(3)->trigger();  // 保存
    ASSERT_TRUE(fs::exists(root / "drawing.aip"));
    delete board_window;
    window.reset();
    init_global_data();
    reset_board_ui();
  }
  start((root / "drawing.aip").string());
  ASSERT_NE(board_window, nullptr);
  EXPECT_TRUE(board_window->isVisible());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(board.board_elements.size(), 2u);
  EXPECT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board_ui.board_tool, "");  // the select tool
  EXPECT_EQ(instruments.board_front_request, 1);
  EXPECT_TRUE(experiment.components.empty());
  // The drawing is on the board's canvas: the wire's row between its ends.
  const QImage& canvas = board_window->front_surface.image();
  int dark = 0;
  const int y = board_py(4);
  for (int x = board_px(6); x <= board_px(8); ++x)
    if (qGray(canvas.pixel(x, y)) < 100) ++dark;
  EXPECT_GT(dark, 40);
  EXPECT_TRUE(shown.empty());
}

TEST_F(WiringTest, DiagramButtonOpensTheDiagramAndExitClosesTheWindow) {
  start();
  build_lit_circuit();
  press_toolbar(6);  // 电路图
  ASSERT_NE(diagram_window, nullptr);
  EXPECT_EQ(diagram_window->windowTitle(), QString::fromUtf16(u"实物图生成简化电路图"));
  EXPECT_EQ(instruments.diagram_drawn, 1);
  EXPECT_EQ(file_hooks.picture_canvas(3), &diagram_window->surface);
  EXPECT_EQ(experiment.components.size(), 3u);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(window->isVisible());
  // 退出 pressed in the running program ends its loop. (Ended outside a
  // running loop, the end would stay pending and cut short every later
  // dialog of this test program.)
  QMetaObject::invokeMethod(
      window.get(), [this] { press_toolbar(10); }, Qt::QueuedConnection);
  EXPECT_EQ(application().exec(), 0);
  EXPECT_FALSE(window->isVisible());
}

// The diagram's save dialog belongs to the diagram window, which so stays in
// view above the main window, even when the main window was the active one as
// 保 存 was pressed.
TEST_F(WiringTest, TheDiagramsSaveDialogBelongsToTheDiagramWindow) {
  start();
  build_lit_circuit();
  press_toolbar(6);  // 电路图
  ASSERT_NE(diagram_window, nullptr);
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), window.get());
  QPointer<QWidget> parent;
  QString title;
  answers.answer_next<QFileDialog>([&](QFileDialog* dialog) {
    parent = dialog->parentWidget();
    title = dialog->windowTitle();
    dialog->reject();
  });
  diagram_window->save_button->click();
  answers.expect_all_answered();
  EXPECT_EQ(title, QString::fromUtf16(u"保存电路图图片："));
  EXPECT_EQ(parent.data(), diagram_window);
  // Once the save is over, dialogs belong to the active window again.
  EXPECT_EQ(dialog_parent(), QApplication::activeWindow());
}

TEST_F(WiringTest, AnnotationTypedOnTheAreaIsStoredByAToolbarPress) {
  start();
  experiment.current_tool = "注释";
  click({200, 200});
  QPlainTextEdit* editor = window->annotation_editor;
  ASSERT_FALSE(editor->isHidden());
  EXPECT_EQ(editor->parentWidget(), window->display_canvas);
  const int empty_width = editor->width();
  editor->setPlainText(QString::fromUtf16(u"电源的正极在上面"));
  EXPECT_GT(editor->width(), empty_width);  // the editor grows with its text
  press_toolbar(6);                         // 电路图: the pending text is stored before the diagram is built
  EXPECT_TRUE(editor->isHidden());
  ASSERT_EQ(experiment.annotations.size(), 1u);
  EXPECT_EQ(experiment.annotations[0].text, "电源的正极在上面");
}

// The editor grows with its text and so shows all of it while it is typed:
// no scroll bar, no line broken in two, the first line still at the top.
TEST_F(WiringTest, AnnotationEditorShowsEveryTypedLineWhole) {
  start();
  experiment.current_tool = "注释";
  click({200, 200});
  QPlainTextEdit* editor = window->annotation_editor;
  ASSERT_FALSE(editor->isHidden());
  const struct {
    const char16_t* text;
    int lines;
  } cases[] = {{u"Lamp test 1", 1}, {u"Lamp test 1\nline2", 2}, {u"电源的正极\n在上面\n第三行", 3}};
  for (const auto& c : cases) {
    editor->setPlainText(QString::fromUtf16(c.text));
    QApplication::processEvents();
    const QString shown = QString::fromUtf16(c.text);
    EXPECT_FALSE(editor->verticalScrollBar()->isVisible()) << shown.toStdString();
    EXPECT_FALSE(editor->horizontalScrollBar()->isVisible()) << shown.toStdString();
    EXPECT_EQ(editor->verticalScrollBar()->value(), 0) << shown.toStdString();
    EXPECT_EQ(editor->document()->blockCount(), c.lines);
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    QTextCursor end = editor->textCursor();
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(editor->viewport()->rect().contains(editor->cursorRect(end))) << shown.toStdString();
  }
}

TEST_F(WiringTest, OpeningTheSwitchAgainDarkensTheLamp) {
  start();
  build_lit_circuit();
  const QImage lit = lamp_pixels();
  const Component& sw = experiment.components[2];
  double_click({sw.x + 76, sw.y + 20});
  EXPECT_EQ(experiment.components[2].state, 0);
  EXPECT_EQ(experiment.components[1].state, 0);
  EXPECT_NE(lamp_pixels(), lit);
}

// A right click with the select tool opens the instrument windows of a meter,
// the multimeter and a resistance box as real windows; a new experiment
// closes them all.
TEST_F(WiringTest, InstrumentWindowsOpenOnARightClickAndANewExperimentClosesThem) {
  start();
  right_click_three_instruments([] {});
  if (HasFatalFailure()) return;
  EXPECT_EQ(instruments.meter_window1_open, 1);
  EXPECT_EQ(instruments.multimeter_window_open, 1);
  EXPECT_EQ(instruments.resistance_box_window_open, 1);
  ASSERT_NE(meter_close_up_window(1), nullptr);
  ASSERT_NE(multimeter_window_widget(), nullptr);
  ASSERT_NE(resistance_box_window(), nullptr);
  EXPECT_TRUE(meter_close_up_window(1)->isVisible());
  EXPECT_EQ(multimeter_window_widget()->windowTitle(), qt_text(experiment.components[1].label + "设置面板"));
  EXPECT_EQ(resistance_box_window()->windowTitle(), qt_text("电阻箱设置面板—" + experiment.components[2].label));

  press_toolbar(1);  // 开始
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(meter_close_up_window(1), nullptr);
  EXPECT_EQ(multimeter_window_widget(), nullptr);
  EXPECT_EQ(resistance_box_window(), nullptr);
  EXPECT_EQ(instruments.meter_window1_open, 0);
  EXPECT_EQ(instruments.multimeter_window_open, 0);
  EXPECT_EQ(instruments.resistance_box_window_open, 0);
  EXPECT_TRUE(experiment.components.empty());
}

// Every window shows the program's icon, in each size the window system may
// ask for: the main window, the diagram, the board and an instrument window.
TEST_F(WiringTest, EveryWindowShowsTheProgramsIcon) {
  ASSERT_EQ(install_program_icon(), 1);
  const QIcon icon = QApplication::windowIcon();
  for (int size : {16, 32, 48, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // Drawn, not blank: the tile's corners are clear and its middle is not.
    const QImage image = icon.pixmap(size).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
  start();
  build_lit_circuit();
  choose_tool("电阻箱");
  click({400, 330});
  press_button("实物_选择");
  const Component& box = experiment.components.back();
  send(QEvent::MouseButtonPress, {box.x + 60, box.y + 40}, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, {box.x + 60, box.y + 40}, Qt::RightButton, Qt::NoButton);
  press_toolbar(6);  // 电路图
  file_hooks.open_board_window();
  ASSERT_NE(resistance_box_window(), nullptr);
  ASSERT_NE(diagram_window, nullptr);
  ASSERT_NE(board_window, nullptr);
  const QWidget* windows[] = {window.get(), diagram_window, board_window, resistance_box_window()};
  for (const QWidget* w : windows)
    EXPECT_EQ(w->windowIcon().cacheKey(), icon.cacheKey()) << w->windowTitle().toStdString();
  QApplication::setWindowIcon(QIcon());
}

// Every hook of the linked parts is filled once the program has started.
TEST_F(WiringTest, EveryHookOfTheBuiltPartsIsFilled) {
  start();
  EXPECT_GT(registered_hooks().size(), 50u);
  EXPECT_EQ(unfilled_hooks(), std::vector<std::string>{});
  EXPECT_EQ(check_hooks_filled(), 0);
  // Each subsystem's hooks are registered where they are defined: a struct
  // left out of the registry would go unchecked.
  for (const char* hooks : {"platform_hooks.", "solver_hooks.", "experiment_view_hooks.", "experiment_surfaces.",
                            "interaction_hooks.", "file_hooks.", "board_window_hooks.", "diagram_hooks.",
                            "controls_hooks.", "annotation_editor_access.", "main_window_hooks."}) {
    bool registered = false;
    for (const RegisteredHook& hook : registered_hooks())
      registered = registered || std::string(hook.name).rfind(hooks, 0) == 0;
    EXPECT_TRUE(registered) << hooks;
  }
  // The board's own hooks are filled while its window is open, and emptied
  // with it, all but those the program fills.
  file_hooks.open_board_window();
  ASSERT_NE(board_window, nullptr);
  auto board_hook = [](const RegisteredHook& hook) { return std::string(hook.name).rfind("board_", 0) == 0; };
  for (const RegisteredHook& hook : registered_hooks()) {
    if (board_hook(hook)) {
      EXPECT_TRUE(hook.filled()) << hook.name;
    }
  }
  delete board_window;
  for (const RegisteredHook& hook : registered_hooks())
    if (board_hook(hook) && !hook.at_start_up && hook.filled())
      ADD_FAILURE() << hook.name << " outlives the board window";
  // A picture of the board or the diagram has no canvas while they are not there.
  EXPECT_EQ(file_hooks.picture_canvas(2), nullptr);
  EXPECT_EQ(file_hooks.picture_canvas(3), nullptr);
  EXPECT_EQ(file_hooks.picture_canvas(1), &window->display_surface);
}

// The main window's hooks go with it, as the board's go with the board: what
// reaches its controls, its annotation editor and its canvases is emptied, so
// that a panel change or a redraw after it reaches nothing that is gone.
TEST_F(WiringTest, TheMainWindowsHooksGoWithIt) {
  start();
  place_supply_lamp_and_switch();
  window.reset();
  ASSERT_EQ(main_window, nullptr);
  const char* const gone[] = {"controls_hooks.settings_panel_changed",  "controls_hooks.palette_changed",
                              "controls_hooks.drawing_colour_changed",  "controls_hooks.arrow_settings_changed",
                              "controls_hooks.annotation_font_changed", "controls_hooks.menu_checks",
                              "controls_hooks.settings_panel_size",     "controls_hooks.hint_hidden_mark",
                              "annotation_editor_access.text",          "annotation_editor_access.visible",
                              "annotation_editor_access.resize",        "annotation_editor_access.caret_offset",
                              "experiment_surfaces.back",               "experiment_surfaces.display"};
  for (const char* name : gone) {
    const RegisteredHook* hook = nullptr;
    for (const RegisteredHook& h : registered_hooks())
      if (h.name == std::string(name)) hook = &h;
    ASSERT_NE(hook, nullptr) << name;
    EXPECT_FALSE(hook->filled()) << name << " outlives the main window";
  }
  // The panel's state still follows; nothing is drawn or shown.
  show_in_settings_panel(1, 2);
  EXPECT_FALSE(panel_control("名称编辑框").text.empty());
  clear_settings_panel();
  redraw_experiment_area(0);
}

// ---- long stored texts in the windows ------------------------------------------

// A label as long as a file may hold is shown as far as a window shows it: a
// title bar 512 characters, a box 32,767. Here 40,000 characters and an end
// of their own, made in memory.
std::string long_label() {
  std::string label;
  for (int k = 0; k < 40000; ++k) label += "长";
  return label + "尾";
}
QString chinese(int times) { return QString(times, QChar(u'长')); }

// Right-clicked, each instrument window takes the label's start as its
// title, its fixed parts kept; the panel's name boxes take what they hold;
// the labels stay whole.
TEST_F(WiringTest, ALongLabelReachesTheTitlesAndThePanelAsFarAsTheyShowIt) {
  start();
  const std::string label = long_label();
  right_click_three_instruments([&] {
    for (Component& c : experiment.components) c.label = label;
  });
  if (HasFatalFailure()) return;
  ASSERT_NE(meter_close_up_window(1), nullptr);
  ASSERT_NE(multimeter_window_widget(), nullptr);
  ASSERT_NE(resistance_box_window(), nullptr);
  EXPECT_EQ(meter_close_up_window(1)->windowTitle(), chinese(512));
  EXPECT_EQ(multimeter_window_widget()->windowTitle(), chinese(508) + QString::fromUtf16(u"设置面板"));
  EXPECT_EQ(resistance_box_window()->windowTitle(), QString::fromUtf16(u"电阻箱设置面板—") + chinese(504));
  for (const char* box : {"名称编辑框小", "名称编辑框大"})
    EXPECT_EQ(qobject_cast<QLineEdit*>(find_control(kMainFormName, box))->text(), chinese(32767)) << box;
  // The box's dial opened from the panel is captioned as the panel names it.
  call_hook(controls_hooks.open_resistance_box_window);
  EXPECT_EQ(resistance_box_window()->windowTitle(), chinese(508) + QString::fromUtf16(u"设置面板"));
  for (const Component& c : experiment.components) EXPECT_TRUE(c.label == label) << to_utf8(c.id);
}

// The hint box shows the start of a hint, as much as a box holds; a double
// click hides the hint of a circuit by the whole hint, whose 畅通 lies past
// what the box shows, and shows it again.
TEST_F(WiringTest, TheHintBoxShowsALongHintsStartAndItsDoubleClickReadsTheWholeHint) {
  start();
  build_lit_circuit();
  const std::string hint = "提示：" + long_label() + "电路畅通。";
  experiment.hint_hidden = 0;
  experiment.circuit_hint = hint;
  call_hook(solver_hooks.hint_box_text, hint);
  const QString start_shown = QString::fromUtf16(u"提示：") + chinese(32764);
  EXPECT_EQ(hint_text(), start_shown);
  auto double_click_hint = [this] {
    const QPointF at(20, 10);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->hint_box->viewport(), &e);
  };
  double_click_hint();
  EXPECT_EQ(experiment.hint_hidden, 1);
  EXPECT_EQ(hint_text(), qt_text(kHiddenCircuitHint));
  double_click_hint();
  EXPECT_EQ(experiment.hint_hidden, 0);
  EXPECT_EQ(hint_text(), start_shown);
  EXPECT_TRUE(experiment.circuit_hint == hint);
}

// The name boxes show a label's start and give nothing back: keys, Enter and
// the focus leaving them change nothing, nor does the name dialog they open,
// which starts empty, when it is cancelled. A name typed in it is the name.
TEST_F(WiringTest, ABoxShowingALabelsStartGivesNothingBackUnlessANameIsTyped) {
  start();
  place_supply_lamp_and_switch();
  press_button("实物_选择");
  const std::string label = long_label();
  experiment.components[1].label = label;
  show_in_settings_panel(1, 2);
  auto* box = qobject_cast<QLineEdit*>(find_control(kMainFormName, "名称编辑框大"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), chinese(32767));
  box->setFocus();
  for (const auto& [key, text] : {std::pair{Qt::Key_End, QString()}, std::pair{Qt::Key_A, QStringLiteral("a")},
                                  std::pair{Qt::Key_Backspace, QString()}, std::pair{Qt::Key_Return, QStringLiteral("\r")}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
  }
  window->display_canvas->setFocus();
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(box, &out);
  EXPECT_TRUE(experiment.components[1].label == label);

  auto press_box = [box] {
    const QPointF at(10, 5);
    QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  };
  QString offered = QStringLiteral("(not shown)");
  answers.answer_next<ParameterDialog>([&offered](ParameterDialog* d) {
    offered = d->edit->text();
    d->cancel_button->click();
  });
  press_box();
  answers.expect_all_answered();
  EXPECT_EQ(offered, QString());
  EXPECT_TRUE(experiment.components[1].label == label);
  EXPECT_EQ(box->text(), chinese(32767));

  answers.answer_next<ParameterDialog>([](ParameterDialog* d) {
    d->edit->setText(QStringLiteral("r2"));
    d->ok_button->click();
  });
  press_box();
  answers.expect_all_answered();
  EXPECT_EQ(experiment.components[1].label, "R2");
  EXPECT_EQ(box->text(), QStringLiteral("R2"));
}

// The board's element box shows an element's label as far as it holds it.
TEST_F(WiringTest, TheBoardsElementBoxShowsALongLabelsStart) {
  start();
  file_hooks.open_board_window();
  ASSERT_NE(board_window, nullptr);
  BoardElement element;
  element.kind = "电阻";
  element.id = "电阻1";
  element.label = long_label();
  board.board_elements.push_back(element);
  show_in_settings_panel(2, static_cast<int>(board.board_elements.size()));
  EXPECT_EQ(qobject_cast<QLineEdit*>(find_control(kBoardFormName, "名称编辑框"))->text(), chinese(32767));
  EXPECT_TRUE(board.board_elements.back().label == long_label());
}

// Shown in every window that names it, a long label is saved and opened
// again byte for byte.
TEST_F(WiringTest, ALongLabelShownEverywhereIsSavedAndOpenedByteForByte) {
  start();
  choose_tool("流表双");
  click({60, 40});
  press_button("实物_选择");
  std::string label;
  for (int k = 0; k < 20000; ++k) label += "长标签R" + std::to_string(k % 10);
  experiment.components[0].label = label;
  const Component& meter = experiment.components[0];
  send(QEvent::MouseButtonPress, {meter.x + 70, meter.y + 60}, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, {meter.x + 70, meter.y + 60}, Qt::RightButton, Qt::NoButton);
  ASSERT_NE(meter_close_up_window(1), nullptr);
  const fs::path file = root / "meter.aie";
  answer_file_dialog(file, nullptr);
  press_toolbar(3);
  ASSERT_TRUE(fs::exists(file));
  press_toolbar(1);  // 开始
  ASSERT_TRUE(experiment.components.empty());
  answer_file_dialog(file, nullptr);
  press_toolbar(2);
  ASSERT_EQ(experiment.components.size(), 1u);
  EXPECT_TRUE(experiment.components[0].label == label);
  EXPECT_EQ(experiment.components[0].label.size(), label.size());
}

// ---- what the clipboard hands over -------------------------------------------

// What the clipboard may hold, and what an empty box takes of it.
struct ClipboardCase {
  const char* name;
  std::function<QMimeData*()> data;
  QString taken;
  bool fills = false;  // as much as the box has room for: it ends up full
};
void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }

QMimeData* text_data(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

const ClipboardCase kClipboardCases[] = {
    {"NoFormat", [] { return new QMimeData; }, {}},
    {"ImageOnly",
     [] {
       auto* data = new QMimeData;
       QImage image(8, 8, QImage::Format_RGB32);
       image.fill(Qt::blue);
       data->setImageData(image);
       return data;
     },
     {}},
    {"PlainText", [] { return text_data(QStringLiteral(u"电源正极 R1")); }, QStringLiteral(u"电源正极 R1")},
    {"TextGbkLacks", [] { return text_data(QStringLiteral(u"中\U0001F600한ά")); }, QStringLiteral(u"中???")},
    {"Megabytes", [] { return text_data(QString(4 << 20, u'x')); }, {}, true},
};

struct PasteKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const PasteKey& k, std::ostream* os) { *os << k.name; }
const PasteKey kPasteKeys[] = {{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                               {"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier}};

// Every text box of the program: the editable ones and the read-only hint
// boxes, which a paste leaves as they are.
struct TextBoxRow {
  const char* form;
  const char* name;
  bool editable;
};
const TextBoxRow kTextBoxes[] = {
    {kMainFormName, "实物注释编辑框", true},       {kMainFormName, "实物箭刃编辑框小", true},
    {kMainFormName, "实物箭刃编辑框大", true},     {kMainFormName, "实物箭柄编辑框小", true},
    {kMainFormName, "实物箭柄编辑框大", true},     {kMainFormName, "实物提示超级编辑框", false},
    {kBoardFormName, "手绘注释编辑框", true},      {kBoardFormName, "手绘箭刃编辑框", true},
    {kBoardFormName, "手绘箭柄编辑框", true},      {kBoardFormName, "手绘提示超级编辑框", false},
    {kParameterDialogForm, "参数编辑框", true},
};

QString box_text(QWidget* box) {
  if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
  if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->toPlainText();
  if (auto* t = qobject_cast<QTextEdit*>(box)) return t->toPlainText();
  return QStringLiteral("(not a text box)");
}

// The clipboard as the test found it, given back at its end.
QMimeData* copy_of(const QMimeData* data) {
  auto* copy = new QMimeData;
  if (data)
    for (const QString& format : data->formats()) copy->setData(format, data->data(format));
  return copy;
}

class PasteIntoEveryBox : public WiringTest,
                          public ::testing::WithParamInterface<std::tuple<ClipboardCase, PasteKey>> {
 protected:
  void SetUp() override {
    WiringTest::SetUp();
    clipboard_found.reset(copy_of(QGuiApplication::clipboard()->mimeData()));
  }
  void TearDown() override {
    QGuiApplication::clipboard()->setMimeData(clipboard_found.release());
    WiringTest::TearDown();
  }
  std::unique_ptr<QMimeData> clipboard_found;
};

// Both annotation editors open, the board beside the main window and the
// parameter dialog up: each box in turn gets the paste key with the
// clipboard's data, and holds its own text and what it takes of the data.
TEST_P(PasteIntoEveryBox, ProgramLivesAndTheBoxHoldsWhatItCanTake) {
  const auto& [clip, paste] = GetParam();
  start();
  press_toolbar(7);  // 手绘板
  QApplication::processEvents();
  ASSERT_NE(board_window, nullptr);
  board_window->box_buttons[13]->click();  // 注释
  const QPoint grid(board_px(4), board_py(4));
  QMouseEvent press(QEvent::MouseButtonPress, grid, grid, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(board_window->front_canvas, &press);
  choose_tool("电阻");
  click({120, 300});
  choose_tool("注释");
  click({300, 200});
  ASSERT_FALSE(window->annotation_editor->isHidden());
  ASSERT_FALSE(board_window->annotation_editor->isHidden());
  experiment.edit_purpose = "修改元件名称";  // the name dialog: a box for text
  ParameterDialog dialog;

  for (const TextBoxRow& row : kTextBoxes) {
    SCOPED_TRACE(row.name);
    QWidget* box = find_control(row.form, row.name);
    ASSERT_NE(box, nullptr);
    const QString before = box_text(box);
    QGuiApplication::clipboard()->setMimeData(clip.data());
    QKeyEvent key(QEvent::KeyPress, paste.key, paste.modifiers);
    QApplication::sendEvent(box, &key);
    QApplication::processEvents();
    QString expected = before;
    if (row.editable) expected += clip.fills ? QString(kLongestBoxText - before.size(), u'x') : clip.taken;
    EXPECT_EQ(box_text(box).toStdString(), expected.toStdString());
  }
  EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ClipboardAndKey, PasteIntoEveryBox,
    ::testing::Combine(::testing::ValuesIn(kClipboardCases), ::testing::ValuesIn(kPasteKeys)),
    [](const ::testing::TestParamInfo<std::tuple<ClipboardCase, PasteKey>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A pasted text with characters GBK lacks shows them as '?' at once, and the
// annotation stored is what the editor showed, sized as for that text.
TEST_F(WiringTest, PastedAnnotationIsStoredAsTheEditorShowedIt) {
  std::unique_ptr<QMimeData> clipboard_found(copy_of(QGuiApplication::clipboard()->mimeData()));
  start();
  choose_tool("注释");
  click({300, 200});
  QPlainTextEdit* editor = window->annotation_editor;
  QGuiApplication::clipboard()->setMimeData(text_data(QStringLiteral(u"中\U0001F600文")));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(editor, &key);
  EXPECT_EQ(editor->toPlainText(), QStringLiteral(u"中?文"));
  const int width = editor->width();
  editor->setPlainText(QStringLiteral(u"中?文"));
  EXPECT_EQ(editor->width(), width);
  press_toolbar(6);
  ASSERT_EQ(experiment.annotations.size(), 1u);
  EXPECT_EQ(experiment.annotations[0].text, "中?文");
  QGuiApplication::clipboard()->setMimeData(clipboard_found.release());
}

TEST(FileFilterText, PairsBecomeToolkitFilters) {
  const struct {
    std::string filter;
    std::string expected;
  } cases[] = {
      {"电路实验文件(*.aie)|*.aie", "电路实验文件(*.aie) (*.aie)"},
      {"图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*",
       "图片文件(*.BMP) (*.BMP);;支持的图象文件(JPG,BMP,GIF) (*.jpg *.bmp *.gif);;所有文件(*.*) (*.*)"},
      {"", ""},
      {"没有图样", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qt_file_filter(c.filter), to_utf8(c.expected)) << to_utf8(c.filter);
}

}  // namespace
