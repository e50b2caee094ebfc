/*
 * Runs ModalAnswers against real dialogs: repeated answers, answers used in turn, the time limit,
 * a dialog that never comes, and file dialogs for saving and opening. Where a dialog runs, its
 * answers are registered before exec(), which blocks until they have closed it. The cases meant to
 * fail keep the helper's whole life inside EXPECT_NONFATAL_FAILURE, which passes only on exactly
 * one failure with the given text.
 */
#include "platform/modal_answers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "platform/widgets_test_app.h"

namespace fs = std::filesystem;

namespace {

// A dialog that stays open through its first `ignored` accepts, as a file
// dialog does while its answer is not yet complete.
class SlowDialog : public QDialog {
 public:
  explicit SlowDialog(int ignored) : ignored_(ignored) {}
  // With ignored_ at 3, calls 1 to 3 leave the dialog open and the 4th closes it.
  void accept() override {
    ++accepts;
    if (accepts > ignored_) QDialog::accept();
  }
  int accepts = 0;

 private:
  int ignored_;
};

void accept(QDialog* dialog) { dialog->accept(); }

TEST(ModalAnswersTest, KeepsAnsweringUntilTheDialogHasClosed) {
  ensure_widget_application();
  ModalAnswers answers;
  SlowDialog dialog(3);
  answers.answer_next<QDialog>(accept);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.accepts, 4);
  answers.expect_all_answered();
}

// Answers are used in turn, each by the next dialog of its class; a dialog of
// another class is left to the answer made for it.
TEST(ModalAnswersTest, AnswersGoToTheirDialogsInTurn) {
  ensure_widget_application();
  ModalAnswers answers;
  std::vector<int> order;
  SlowDialog first(0), second(1);
  // Both answers record which dialog they were given, so the list shows the order of the dialogs.
  answers.answer_next<QDialog>([&](QDialog* d) {
    order.push_back(d == &first ? 1 : 2);
    accept(d);
  });
  answers.answer_next<QDialog>([&](QDialog* d) {
    order.push_back(d == &first ? 1 : 2);
    accept(d);
  });
  EXPECT_EQ(first.exec(), QDialog::Accepted);
  EXPECT_EQ(second.exec(), QDialog::Accepted);
  // `first` closes on its first accept and `second` on its second, so 1, 2, 2 is expected.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order.back(), 2);
  answers.expect_all_answered();
}

TEST(ModalAnswersTest, DialogThatDoesNotCloseFailsTheTestAndIsClosed) {
  ensure_widget_application();
  // So many accepts cannot happen within the 100 ms limit, so only the limit ends this dialog.
  SlowDialog dialog(1 << 30);
  dialog.setWindowTitle(QStringLiteral("stubborn"));
  // Neither Accepted nor Rejected, so the check below shows that exec() really returned.
  int result = -1;
  // The failure is raised by poll() while exec() runs. Its entry is popped at the same time, so
  // the destructor at the end of the block adds no second failure.
  EXPECT_NONFATAL_FAILURE(
      {
        ModalAnswers answers(std::chrono::milliseconds(100));
        answers.answer_next<QDialog>(accept);
        result = dialog.exec();
      },
      "QDialog \"stubborn\" was answered but still open after 100 ms; closed: QDialog \"stubborn\"");
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_GT(dialog.accepts, 0);
}

TEST(ModalAnswersTest, AnswerWhoseDialogNeverCameFailsTheTest) {
  ensure_widget_application();
  // No dialog runs here; the failure comes from the helper's destructor at the end of the block.
  EXPECT_NONFATAL_FAILURE(
      {
        ModalAnswers answers;
        answers.answer_next<QMessageBox>([](QMessageBox*) {});
      },
      "an answer waited for a QMessageBox that never came");
}

// The user has put the focus into the name box before the answer comes: the
// answer must still reach the dialog.
class FocusedFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  // The base class shows the dialog first and the window is then made active, because a line edit
  // has the keyboard focus only in the active window.
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    QApplication::setActiveWindow(this);
    if (auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) box->setFocus();
  }
};

class FileDialogAnswerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensure_widget_application();
    // The process id keeps test runs going on at the same time out of each other's folder; a
    // leftover of an earlier run with the same id is removed.
    root = fs::temp_directory_path() / ("mrv_modal_answers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    dialog = std::make_unique<FocusedFileDialog>();
    // A native dialog has no Qt line edit named fileNameEdit, which the answer types into.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setWindowTitle(QStringLiteral("save"));
    dialog->setDirectory(QString::fromStdString(root.string()));
  }
  void TearDown() override { fs::remove_all(root); }
  QString in_root(const char* name) { return QString::fromStdString((root / name).string()); }

  fs::path root;
  std::unique_ptr<FocusedFileDialog> dialog;  // made once the application is there
};

TEST_F(FileDialogAnswerTest, SaveDialogTakesTheTypedPathWithItsSuffix) {
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(QStringLiteral("Experiments (*.aie)"));
  dialog->setDefaultSuffix(QStringLiteral("aie"));
  ModalAnswers answers;
  FileDialogSeen seen;
  // Typed without a suffix, so that the default one has to turn lamp into lamp.aie. The folder is
  // new and empty, so no question about overwriting comes up.
  answers.answer_file_dialog(in_root("lamp"), &seen);
  ASSERT_EQ(dialog->exec(), QDialog::Accepted);
  EXPECT_EQ(dialog->selectedFiles(), QStringList{in_root("lamp.aie")});
  EXPECT_EQ(seen.title, QStringLiteral("save"));
  EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Experiments (*.aie)")});
  EXPECT_EQ(seen.suffix, QStringLiteral("aie"));
  EXPECT_TRUE(seen.save);
  answers.expect_all_answered();
}

TEST_F(FileDialogAnswerTest, OpenDialogTakesAnExistingFileAndAnEmptyPathCancels) {
  fs::create_directories(root / "sub");
  std::ofstream(root / "sub" / "a.aie") << "x";
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  ModalAnswers answers;
  FileDialogSeen seen;
  // Set to true beforehand: false is the default, so otherwise the check below would pass even if
  // the answer never wrote it.
  seen.save = true;
  answers.answer_file_dialog(in_root("sub/a.aie"), &seen);
  // The same dialog object runs twice. Its hiding after the first run finishes the first answer,
  // so the second run meets this one, which cancels.
  answers.answer_file_dialog(QString());
  ASSERT_EQ(dialog->exec(), QDialog::Accepted);
  EXPECT_EQ(dialog->selectedFiles(), QStringList{in_root("sub/a.aie")});
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(dialog->exec(), QDialog::Rejected);
  answers.expect_all_answered();
}

}  // namespace
