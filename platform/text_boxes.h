// The program's editable text boxes. Everything the desktop hands one from
// outside (a paste, the selection under a middle click, a drop, the input
// method, a key) reaches it only as the plain text a GBK box can hold: each
// character GBK lacks becomes one '?', data that holds no text inserts
// nothing, and a box holds at most kLongestBoxText characters, as the name
// box of a file dialog does. Text of those kinds goes in as it always did.
#pragma once
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>

class QLineEdit;
class QMimeData;

inline constexpr int kLongestBoxText = 32767;

// What a box takes of text coming in when it has room for `room` more
// characters: the text cut to that many (a character is never split), each
// character GBK lacks as '?'.
QString text_a_box_takes(const QString& text, int room);

// A multi-line box (QPlainTextEdit, QTextEdit) with that guard. Pastes from
// the keyboard, the context menu and the selection, and drops, all come
// through insertFromMimeData, which is public so that the guard can be
// held to data of any kind directly.
template <class Edit>
class HeldTextBox : public Edit {
 public:
  using Edit::Edit;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  int room() const;
};
using PlainTextBox = HeldTextBox<QPlainTextEdit>;
using RichTextBox = HeldTextBox<QTextEdit>;

// Gives a one-line box the same guard: its validator holds its text to what
// GBK holds. A box that changes its validator for text gives it this one.
void hold_line_box_text(QLineEdit* box);
class QValidator;
QValidator* gbk_text_validator(QObject* parent);
