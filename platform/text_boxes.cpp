#include "platform/text_boxes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include "platform/qt_text.h"

QString text_a_box_takes(const QString& text, int room) {
  if (room <= 0 || text.isEmpty()) return {};
  // The round trip through GBK is what the box's text becomes when the
  // program reads it; the box shows it so from the start.
  return qt_text(gbk_text(text_start(text, room)));
}

namespace {

// Whether the toolkit's boxes take a key press's text as typed text (and
// not as a shortcut), by their own rule.
bool types_text(const QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.isEmpty()) return false;
  const QChar c = typed.at(0);
  if (c.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers m = event->modifiers();
  if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  return c.isPrint() || c == u'\t' || c.category() == QChar::Other_PrivateUse ||
         (c.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

// A key press that types text (a line break too), held to what the box
// takes: 1 when it may go on as it is, else 0 with *held the text it types
// instead (empty: it types nothing).
int key_types_as_it_is(const QKeyEvent* event, int room, QString* held) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    held->clear();
    return room > 0;
  }
  if (!types_text(event)) return 1;
  const QString typed = event->text();
  *held = text_a_box_takes(typed, room);
  return *held == typed;
}

// The one-line box's text with each character GBK lacks as '?'; the caret
// stays after the same characters. What comes in (a paste, a drop, the
// input method, a key) the box itself cuts to its room before this sees it,
// and may cut a character in two; it tells of the cut first
// (inputRejected), with its caret after what it took. The half character
// left there is dropped, so that the box takes what a multi-line box takes
// and not one '?' more.
class GbkText : public QValidator {
 public:
  explicit GbkText(QObject* parent) : QValidator(parent) {
    if (auto* box = qobject_cast<QLineEdit*>(parent))
      connect(box, &QLineEdit::inputRejected, this, [this, box] { cut_ = {box->text(), box->cursorPosition()}; });
  }
  State validate(QString& input, int& pos) const override {
    if (cut_.at > 0 && cut_.at <= input.size() && input == cut_.text && input.at(cut_.at - 1).isHighSurrogate()) {
      input.remove(cut_.at - 1, 1);
      if (pos >= cut_.at) --pos;
    }
    cut_ = {};
    const QString held = text_a_box_takes(input, kLongestBoxText);
    if (held != input) {
      pos = static_cast<int>(text_a_box_takes(input.left(pos), kLongestBoxText).size());
      input = held;
    }
    return Acceptable;
  }

 private:
  // The box's text as the box cut it, and the caret after the cut.
  struct Cut {
    QString text;
    int at = 0;
  };
  mutable Cut cut_;
};

}  // namespace

template <class Edit>
int HeldTextBox<Edit>::room() const {
  const QTextCursor cursor = this->textCursor();
  const int held = this->document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
  return kLongestBoxText - held;
}

template <class Edit>
bool HeldTextBox<Edit>::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText() && !source->text().isEmpty();
}

// The toolkit's own insertion fails on data that holds no format at all; it
// is given only a text.
template <class Edit>
void HeldTextBox<Edit>::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QMimeData plain;
  plain.setText(text_a_box_takes(source->text(), room()));
  if (!plain.text().isEmpty()) Edit::insertFromMimeData(&plain);
}

template <class Edit>
void HeldTextBox<Edit>::keyPressEvent(QKeyEvent* event) {
  QString held;
  if (key_types_as_it_is(event, room(), &held)) {
    Edit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (held.isEmpty()) return;
  QKeyEvent instead(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), held, event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
  Edit::keyPressEvent(&instead);
}

template <class Edit>
void HeldTextBox<Edit>::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  const QString held = text_a_box_takes(committed, room());
  if (held == committed) {
    Edit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent instead(event->preeditString(), event->attributes());
  instead.setCommitString(held, event->replacementStart(), event->replacementLength());
  Edit::inputMethodEvent(&instead);
  event->setAccepted(instead.isAccepted());
}

template class HeldTextBox<QPlainTextEdit>;
template class HeldTextBox<QTextEdit>;

QValidator* gbk_text_validator(QObject* parent) { return new GbkText(parent); }

void hold_line_box_text(QLineEdit* box) {
  box->setMaxLength(kLongestBoxText);
  box->setValidator(gbk_text_validator(box));
}
