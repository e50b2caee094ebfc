/*
 * Answers modal dialogs from inside their own event loops. A timer looks at the front of a queue
 * of pending answers, ties it to the active modal widget when the class fits, and queues calls of
 * the answer until the dialog hides, is destroyed or runs out of time. Entries are used strictly
 * in order, so one whose dialog has not come holds back those behind it. Serial numbers and
 * guarded pointers let a late call notice that its dialog has gone.
 */
#include "platform/modal_answers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// Reads like QDialog "stubborn", with the object name in brackets if there is one. A subclass
// without Q_OBJECT appears under its base's class name.
QString describe(const QWidget* widget) {
  QString name = QString::fromLatin1(widget->metaObject()->className());
  if (!widget->windowTitle().isEmpty()) name += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
  if (!widget->objectName().isEmpty()) name += QStringLiteral(" (%1)").arg(widget->objectName());
  return name;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QStringList close_modal_widgets() {
  QStringList closed;
  // Each round closes the top one; a widget that will not close is hidden.
  for (int round = 0; round < 100; ++round) {
    // A popup is taken first, since an open menu or drop-down list lies above the modal dialog.
    QPointer<QWidget> top = QApplication::activePopupWidget();
    if (!top) top = QApplication::activeModalWidget();
    if (!top) break;
    closed << describe(top);
    if (auto* dialog = qobject_cast<QDialog*>(top.data())) dialog->reject();
    else top->close();
    // The guarded pointer is null if closing deleted the widget. Hiding also ends a QDialog's
    // exec(), so a dialog that overrides reject() and stays open still returns to its caller.
    if (top && top->isVisible()) top->hide();
  }
  return closed;
}

ModalAnswers::ModalAnswers(std::chrono::milliseconds close_limit) : close_limit_(close_limit) {
  timer_.setInterval(kPollInterval);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
}

ModalAnswers::~ModalAnswers() { expect_all_answered(); }

void ModalAnswers::add(const QMetaObject& kind, std::function<void(QWidget*)> answer) {
  Pending p;
  p.serial = ++serials_;
  p.kind = &kind;
  p.answer = std::move(answer);
  pending_.push_back(std::move(p));
  timer_.start();
}

// Returns while the front entry has to wait for its dialog or for its answer, and goes straight on
// to the next entry once one is finished. An empty queue stops the timer; add() starts it again.
void ModalAnswers::poll() {
  while (!pending_.empty()) {
    Pending& p = pending_.front();
    if (!p.shown) {
      QWidget* top = QApplication::activeModalWidget();
      // Subclasses match too: an answer for QDialog also takes a QMessageBox.
      if (!top || !top->metaObject()->inherits(p.kind)) return;
      p.shown = true;
      p.dialog = top;
      p.shown_at = std::chrono::steady_clock::now();
      top->installEventFilter(this);
    }
    if (p.closed || !p.dialog) {
      pending_.pop_front();
      continue;
    }
    // Tested before the answering flag, so the limit also holds while an answer waits in a box it
    // opened. The time counts from when the dialog was first seen, not from the latest answer.
    if (std::chrono::steady_clock::now() - p.shown_at > close_limit_) {
      const QString dialog = describe(p.dialog);
      const QStringList closed = close_modal_widgets();
      pending_.pop_front();
      ADD_FAILURE() << utf8(dialog) << " was answered but still open after " << close_limit_.count()
                    << " ms; closed: " << utf8(closed.join(QStringLiteral(", ")));
      continue;
    }
    // The answer runs from the dialog's loop, not from this timer, so that
    // the timer still runs while the answer waits in a box it brought up.
    if (!p.answering) {
      p.answering = true;
      const unsigned serial = p.serial;
      // Only the serial is captured: the entry may be popped before the queued call runs, and a
      // reference to it would dangle.
      QMetaObject::invokeMethod(
          this, [this, serial] { answer_now(serial); }, Qt::QueuedConnection);
    }
    return;
  }
  timer_.stop();
}

void ModalAnswers::answer_now(unsigned serial) {
  // An answer queued for a dialog that has closed since is dropped.
  if (pending_.empty() || pending_.front().serial != serial) return;
  const QPointer<QWidget> dialog = pending_.front().dialog;
  if (!dialog || pending_.front().closed) return;
  const std::function<void(QWidget*)> answer = pending_.front().answer;  // the entry may go meanwhile
  answer(dialog);
  // The answer may have run a loop in which its entry was popped, so the front is looked up again.
  // Clearing the flag lets the next poll repeat the answer while the dialog stays open.
  if (!pending_.empty() && pending_.front().serial == serial) pending_.front().answering = false;
}

bool ModalAnswers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    for (Pending& p : pending_)
      if (p.dialog == watched) p.closed = true;
    // If the widget shows again, poll() installs the filter anew for the next entry that takes it.
    watched->removeEventFilter(this);
  }
  return false;
}

void ModalAnswers::expect_all_answered() {
  timer_.stop();
  bool closed = false;
  for (const Pending& p : pending_) {
    const QString name = QString::fromLatin1(p.kind->className());
    if (p.dialog && !p.closed) {
      ADD_FAILURE() << utf8(describe(p.dialog)) << " is still open at the end of the test";
      if (!closed) close_modal_widgets();
      closed = true;
    } else if (!p.shown && !::testing::Test::HasFailure()) {
      ADD_FAILURE() << "an answer waited for a " << utf8(name) << " that never came";
    }
  }
  // With the queue empty, the destructor's call after an explicit one reports nothing twice.
  pending_.clear();
}

// `seen` is kept as a pointer and must outlive the dialog's run. It is written at each attempt, so
// it ends up holding the last one.
void ModalAnswers::answer_file_dialog(const QString& path, FileDialogSeen* seen) {
  answer_next<QFileDialog>([path, seen](QFileDialog* dialog) {
    if (seen)
      *seen = {dialog->windowTitle(), dialog->nameFilters(), dialog->defaultSuffix(),
               dialog->acceptMode() == QFileDialog::AcceptSave};
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    type_into_file_dialog(dialog, path);
  });
}

bool ModalAnswers::type_into_file_dialog(QFileDialog* dialog, const QString& path) {
  // Typed into the name box: selectFile leaves the box alone while it has
  // the focus, and the dialog then takes its folder for the answer.
  auto* name_box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name_box) {
    ADD_FAILURE() << "the file dialog has no name box to type into";
    dialog->reject();
    return false;
  }
  name_box->setText(path);
  static_cast<QDialog*>(dialog)->accept();  // public there; the dialog's own runs
  return true;
}
