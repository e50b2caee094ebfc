// Test support for the widget tests: answers the modal dialogs that a test's
// action opens, as a user would, and keeps answering each one until it has
// closed. A dialog still open a few seconds after it showed fails the test
// and is closed, so that the call that opened it returns.
//
//   ModalAnswers answers;
//   answers.answer_file_dialog(path);
//   press_the_save_button();  // runs the dialog, which the answer closes
//   answers.expect_all_answered();
#pragma once
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>

// What a file dialog showed when it was answered.
struct FileDialogSeen {
  QString title;
  QStringList filters;
  QString suffix;
  bool save = false;
};

class ModalAnswers : public QObject {
 public:
  static constexpr std::chrono::milliseconds kCloseLimit{5000};

  // `close_limit`: how long an answered dialog may stay open.
  explicit ModalAnswers(std::chrono::milliseconds close_limit = kCloseLimit);
  // Does what expect_all_answered does.
  ~ModalAnswers() override;
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  // Answers the next modal dialog of the class Dialog: once it shows, `answer`
  // is given it every few milliseconds, from the dialog's own event loop,
  // until it has closed.
  template <class Dialog>
  void answer_next(std::function<void(Dialog*)> answer) {
    add(Dialog::staticMetaObject,
        [answer = std::move(answer)](QWidget* dialog) { answer(static_cast<Dialog*>(dialog)); });
  }
  // The next file dialog: the path is typed into its name box and the dialog
  // accepted, as often as it takes; an empty path cancels it. What the dialog
  // showed goes to `seen` when given.
  void answer_file_dialog(const QString& path, FileDialogSeen* seen = nullptr);
  // Types the path into the file dialog's name box and accepts it, as the
  // answer above does once; false (the test failed) when it has no name box.
  static bool type_into_file_dialog(QFileDialog* dialog, const QString& path);

  // Fails the test for every answer whose dialog has not come (unless the
  // test has failed already) or is still open, closes what is open, and
  // forgets the answers.
  void expect_all_answered();

 private:
  struct Pending {
    unsigned serial = 0;
    const QMetaObject* kind = nullptr;
    std::function<void(QWidget*)> answer;
    bool shown = false;
    bool closed = false;       // seen to hide: the same dialog may show again at once
    bool answering = false;    // an answer is queued or running
    QPointer<QWidget> dialog;  // once shown
    std::chrono::steady_clock::time_point shown_at;
  };
  void add(const QMetaObject& kind, std::function<void(QWidget*)> answer);
  void poll();
  void answer_now(unsigned serial);
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::chrono::milliseconds close_limit_;
  QTimer timer_;
  std::deque<Pending> pending_;
  unsigned serials_ = 0;
};

// Closes every popup and modal widget that is open, from the top one down,
// and names each (class and title); empty when none was open.
QStringList close_modal_widgets();
