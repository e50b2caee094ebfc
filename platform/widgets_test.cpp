/*
 * Checks the program's Qt layer: pointers, fonts, message boxes, start-up locale, settings folders
 * and window frames. Each test first makes sure the shared QApplication exists, since widgets,
 * cursors and fonts depend on it. Because that application, the message hook, the C locale and the
 * environment belong to the whole process, tests that change such state put it back before they
 * end.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QSettings>
#include <QFontInfo>
#include <QWidget>

#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/modal_answers.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"
#include "platform/widgets_test_app.h"

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "base/test_folders.h"
#include "base/test_locale.h"

namespace {

TEST(CursorsTest, StandardPointersByNumber) {
  ensure_widget_application();
  // The last two rows cover numbers that select no special shape: 15 and -1 both give the plain
  // arrow.
  struct Case {
    int number;
    Qt::CursorShape shape;
  } cases[] = {{0, Qt::ArrowCursor},         {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},
               {8, Qt::SizeAllCursor},       {10, Qt::SizeVerCursor}, {12, Qt::SizeHorCursor},
               {14, Qt::PointingHandCursor}, {15, Qt::ArrowCursor},   {-1, Qt::ArrowCursor}};
  for (const Case& c : cases) EXPECT_EQ(standard_cursor(c.number).shape(), c.shape) << c.number;
  QWidget w;
  set_standard_cursor(&w, 2);
  EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
}

TEST(CursorsTest, PicturePointerKeepsHotSpotAndDropsTheTransparentColour) {
  ensure_widget_application();
  Picture p;
  p.width = 2;
  p.height = 1;
  p.pixels = {0xFFFFFF, 0x0000FF};  // white, red (0xBBGGRR)
  // Hot spot (1, 0), with white as the colour to drop. Pixels hold red in the low byte, so
  // 0x0000FF must come out as opaque red and not blue, while the white pixel gets alpha 0.
  QCursor c = cursor_from_picture(p, 1, 0, 0xFFFFFF);
  EXPECT_EQ(c.hotSpot(), QPoint(1, 0));
  QImage img = c.pixmap().toImage();
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
  EXPECT_EQ(img.pixel(1, 0), qRgba(255, 0, 0, 255));
  // A picture without pixels falls back to the arrow instead of giving an empty pointer.
  EXPECT_EQ(cursor_from_picture(Picture{}, 0, 0).shape(), Qt::ArrowCursor);
  EXPECT_EQ(colouring_cursor().hotSpot(), QPoint(11, 26));
  EXPECT_EQ(eraser_cursor().hotSpot(), QPoint(6, 13));
  EXPECT_EQ(colouring_cursor().pixmap().size(), QSize(32, 32));
}

TEST(FontsTest, ProgramFaceNamesComeFirstAndDrawWithInstalledFaces) {
  ensure_widget_application();
  init_platform();
  TextArray names = font_family_names();
  ASSERT_FALSE(names.empty());
  // The substitutes are packages the scripts install; the names lead the list.
  EXPECT_EQ(names[0], "宋体");
  bool has_arial = false;
  for (const std::string& n : names) has_arial = has_arial || n == "Arial";
  EXPECT_TRUE(has_arial);
  // QFontInfo reports the face Qt really matched, whereas QFont::family() returns the name asked
  // for; the checks below need both.
  QFontInfo song(font_for("宋体", 9));
  EXPECT_NE(song.family(), QString());
  EXPECT_NE(song.family(), qt_text("宋体"));                 // drawn by an installed face
  EXPECT_EQ(font_for("宋体", 9).family(), qt_text("宋体"));  // yet keeps its name
  EXPECT_EQ(QApplication::font().family(), qt_text("宋体"));
}

TEST(MessagesTest, HookAnswersInPlaceOfTheUser) {
  ensure_widget_application();
  // Static, so that the hook's lambda can reach it without a capture; it outlives the test, hence
  // the clear() for repeated runs.
  static std::vector<MessageRequest> seen;
  seen.clear();
  platform_hooks.message_box = [](const MessageRequest& r) {
    seen.push_back(r);
    return r.question ? 1 : 0;
  };
  show_message("这是以前版本的实验文件，3.7版后不再兼容。", "提示");
  EXPECT_EQ(ask_yes_no("打开吗？"), 1);
  // Unhooked before the checks, because a failing ASSERT returns at once and would leave the hook
  // in place for later tests.
  platform_hooks.message_box = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "这是以前版本的实验文件，3.7版后不再兼容。");
  EXPECT_EQ(seen[0].title, "提示");
  EXPECT_FALSE(seen[0].question);
  // The question was asked without a title, so this one is supplied by ask_yes_no itself.
  EXPECT_EQ(seen[1].title, "信息：");
  EXPECT_TRUE(seen[1].question);
}

// The real question box: Chinese button captions, and the answer is the button pressed.
TEST(MessagesTest, QuestionBoxAnswersWithChineseButtons) {
  ensure_widget_application();
  QStringList captions;
  ModalAnswers answers;
  // Registered before the question is asked, since ask_yes_no returns only once the box has been
  // answered. Clicking No must give 0.
  answers.answer_next<QMessageBox>([&](QMessageBox* box) {
    captions.clear();
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
  });
  EXPECT_EQ(ask_yes_no("是否查看？"), 0);
  answers.expect_all_answered();
  // Button order varies with the platform's style, so the captions are compared sorted: 否 (U+5426)
  // comes before 是 (U+662F).
  captions.sort();
  EXPECT_EQ(captions, (QStringList{QString::fromUtf16(u"否"), QString::fromUtf16(u"是")}));
}

TEST(RunEnvironmentTest, PlatformStartKeepsTheDecimalPoint) {
  ensure_widget_application();
  if (!use_decimal_comma_locale()) GTEST_SKIP() << "no locale with a decimal comma";
  init_platform();
  // Copied into a string because the setlocale call below may overwrite what localeconv points to.
  // Both results are taken before that reset; with a comma still in force the text would read
  // "2,5".
  const std::string mark = std::localeconv()->decimal_point;
  char text[32];
  std::snprintf(text, sizeof text, "%g", 2.5);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(mark, ".");
  EXPECT_STREQ(text, "2.5");
}

TEST(RunEnvironmentTest, RunDirectoryIsTheProgramsFolder) {
  ensure_widget_application();
  EXPECT_EQ(qt_text(run_directory()), QCoreApplication::applicationDirPath());
  EXPECT_TRUE(command_line_arguments().empty());
  EXPECT_GT(screen_width(), 0);
}

// The toolkit's own settings (its file dialogs keep theirs) go where the
// program's go; without a home they are written nowhere, neither into the
// working folder nor into the root.
TEST(RunEnvironmentTest, TheToolkitsSettingsGoWhereTheProgramsGoAndNowhereWithoutAHome) {
  ensure_widget_application();
  // A writable array, since mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/marvolant_toolkit_settings_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "work");
  {
    const WorkingFolderChange here((root / "work").string());
    EnvironmentChange environment;
    environment.set("XDG_CONFIG_HOME", (root / "config").string());
    EXPECT_EQ(place_toolkit_settings(), 1);
    {
      // The inner block matters: QSettings writes pending values when destroyed, so the file can
      // be looked for right after it.
      QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
      settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///x"));
    }
    EXPECT_TRUE(std::filesystem::exists(root / "config/QtProject.conf"));

    environment.unset("XDG_CONFIG_HOME");
    environment.unset("HOME");
    EXPECT_EQ(place_toolkit_settings(), 0);
    {
      QSettings settings(QSettings::UserScope, QStringLiteral("Marvolant test"));
      settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///x"));
      // Forces the write now, so that its failure shows in status() while the object still exists.
      settings.sync();
      EXPECT_EQ(settings.status(), QSettings::AccessError);
    }
    EXPECT_TRUE(std::filesystem::is_empty(root / "work"));
    EXPECT_FALSE(std::filesystem::exists("/.config/Marvolant test.conf"));
  }
  // As the test program's own folders give it, for the tests after this one.
  EXPECT_EQ(place_toolkit_settings(), 1);
  std::filesystem::remove_all(root);
}

// A window not framed yet takes the frame of the window already on the
// screen, so that its caption bar lands where the frame was asked for; a
// framed window keeps its own.
TEST(RunEnvironmentTest, WindowFramePlacedWhereAskedEvenBeforeTheWindowHasAFrame) {
  ensure_widget_application();
  QWidget framed;
  framed.resize(200, 100);
  framed.show();
  // The distance from the frame's outer corner to the contents' corner. If it were zero, the
  // checks below could not tell frame from contents.
  const QPoint framed_offset = framed.geometry().topLeft() - framed.frameGeometry().topLeft();
  ASSERT_FALSE(framed_offset.isNull()) << "the platform gives windows no frame";

  QWidget fresh;
  fresh.resize(120, 80);
  ASSERT_EQ(fresh.geometry().topLeft(), fresh.frameGeometry().topLeft());
  const QSize framed_extra = framed.frameGeometry().size() - framed.size();
  int width = 0, height = 0;
  window_frame_size(&fresh, &framed, width, height);
  EXPECT_EQ(QSize(width, height), QSize(120, 80) + framed_extra);
  window_frame_size(&framed, nullptr, width, height);
  EXPECT_EQ(QSize(width, height), framed.frameGeometry().size());
  // With a frame 4 pixels wide at the left and 24 high at the top, asking for (500, 0) puts the
  // contents at (504, 24).
  move_window_frame(&fresh, 500, 0, &framed);
  EXPECT_EQ(fresh.geometry().topLeft(), QPoint(500, 0) + framed_offset);
  EXPECT_EQ(fresh.size(), QSize(120, 80));

  move_window_frame(&framed, 40, 30, nullptr);
  EXPECT_EQ(framed.frameGeometry().topLeft(), QPoint(40, 30));
  // A null window must be tolerated; the call passes simply by returning.
  move_window_frame(nullptr, 1, 1, &framed);
}

}  // namespace
