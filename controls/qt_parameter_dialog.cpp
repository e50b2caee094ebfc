/*
 * Shows the modal parameter dialog as a thin skin over the global parameter_dialog, which holds
 * positions, captions, entries and focus. A click or a focus change first copies the typed text
 * and the list index into that state, then calls a free function that decides what happens, then
 * copies the whole state back into the controls. The dialog closes when the state says so, not
 * when a button is pressed. Filling the controls raises focus events of its own, so a flag keeps
 * the event filter from treating them as the user's.
 */
#include "controls/qt_parameter_dialog.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "model/model.h"
#include "controls/outside.h"
#include "controls/parameter_dialog.h"
#include "platform/qt_text.h"
#include "platform/text_boxes.h"

// The names are the keys by which the constructor looks its controls up, so a name changed here
// must change there too. Captions left empty are filled in from the state later.
const std::vector<FormControlRow>& parameter_dialog_form_rows() {
  static const std::vector<FormControlRow> rows = {
      {"参数修改提示标签", "label", "", 16, 5, 160, 16, kChooseOrEnterHint},
      {"默认参数单选框", "radio", "", 20, 28, 120, 24, ""},
      {"参数组合框", "combo", "", 120, 24, 100, 20, ""},
      {"输入参数单选框", "radio", "", 20, 56, 80, 24, ""},
      {"参数编辑框", "edit", "", 40, 54, 188, 26, ""},
      {"确定修改按钮", "button", "", 48, 92, 60, 24, "确定"},
      {"取消修改按钮", "button", "", 136, 92, 60, 24, "取消"},
  };
  return rows;
}

namespace {

// Finds a control by its name in the form table, so it works only after build_form has made the
// controls.
template <class T>
T* control(const char* name) {
  return named_control_as<T>(kParameterDialogForm, name);
}

void place(QWidget* w, const DialogControl& c) {
  w->setGeometry(c.left, c.top, c.width, c.height);
  w->setVisible(c.visible != 0);
}

// The designed radio buttons reach under the list or the edit box to their
// right; the toolkit's buttons are opaque, so they end where that control begins.
void place_radio(QWidget* w, const DialogControl& c, const DialogControl& right) {
  DialogControl shown = c;
  // With the form table's figures the default radio spans 20 to 140 and the list starts at 120, so
  // its width becomes 120 - 20 - 2 = 98. A hidden right-hand control cuts nothing off.
  if (right.visible && right.left > c.left && right.left < c.left + c.width) shown.width = right.left - c.left - 2;
  place(w, shown);
}

// Text is held to what GBK holds, as in every box; integers take digits
// only; decimals also the point, signs, exponents and the infinity the
// voltmeter accepts. The OK handler checks the rest.
QValidator* validator_for(InputMode mode, QObject* parent) {
  if (mode == InputMode::Text) return gbk_text_validator(parent);
  // The star also accepts an empty box, and full-width digits pass besides ASCII ones. Only the
  // characters are limited, not their order.
  const QString pattern =
      mode == InputMode::Integer ? QStringLiteral(u"[0-9０-９ ]*") : QStringLiteral(u"[0-9０-９.．+\\-eE ≈∞无穷大]*");
  return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

}  // namespace

ParameterDialog::ParameterDialog(QWidget* parent) : QDialog(parent) {
  // The dialog lives on the stack in run_parameter_dialog, so Qt must not delete it on close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  move(50, 50);
  build_form(this, kParameterDialogForm, parameter_dialog_form_rows());
  hint_label = control<QLabel>("参数修改提示标签");
  default_radio = control<QAbstractButton>("默认参数单选框");
  list = control<QComboBox>("参数组合框");
  input_radio = control<QAbstractButton>("输入参数单选框");
  edit = control<QLineEdit>("参数编辑框");
  ok_button = control<QPushButton>("确定修改按钮");
  cancel_button = control<QPushButton>("取消修改按钮");
  ok_button->setDefault(true);

  list_view_ = list->view();
  list_view_->installEventFilter(this);
  edit->installEventFilter(this);
  list->installEventFilter(this);
  connect(ok_button, &QPushButton::clicked, this, [this] {
    // The entries must reach the state before the handler runs, since the handler works on
    // parameter_dialog and not on the controls.
    take_entries();
    handle_parameter_dialog_ok();
    after_handler();
  });
  // Unlike the other buttons, this one doesn't take the entries over: what was typed is dropped.
  connect(cancel_button, &QPushButton::clicked, this, [this] {
    cancel_parameter_dialog();
    after_handler();
  });
  connect(default_radio, &QAbstractButton::clicked, this, [this] {
    take_entries();
    default_radio_clicked();
    after_handler();
  });
  connect(input_radio, &QAbstractButton::clicked, this, [this] {
    take_entries();
    input_radio_clicked();
    after_handler();
  });
  // activated fires for the user's choices only, so the setCurrentIndex in show_state doesn't come
  // back through here.
  connect(list, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { parameter_dialog.list_index = index; });

  // Fills the state for this opening; show_state has nothing valid to copy before that.
  create_parameter_dialog();
  show_state();
}

// Runs however the dialog ended, so the keyboard returns to the experiment area after OK and
// cancel alike.
ParameterDialog::~ParameterDialog() { focus_experiment_area(); }

void ParameterDialog::take_entries() {
  parameter_dialog.edit.caption = gbk_text(edit->text());
  parameter_dialog.list_index = list->currentIndex();
}

// Accepted is passed after cancel too; run_parameter_dialog doesn't look at the result.
void ParameterDialog::after_handler() {
  show_state();
  if (parameter_dialog.closed) done(QDialog::Accepted);
}

void ParameterDialog::show_state() {
  // setFocus below sends a FocusIn through the event filter; the flag stops that from calling a
  // handler while the state is only half copied.
  if (showing_state_) return;
  showing_state_ = true;
  const ParameterDialogState& d = parameter_dialog;
  setWindowTitle(qt_text(d.caption));
  // The state holds the outer size, while setFixedSize wants the area inside the frame.
  setFixedSize(251 - kFormFrameWidth, d.height - kFormFrameHeight);
  place(hint_label, d.hint_label);
  hint_label->setText(qt_text(d.hint_label.caption));
  place_radio(default_radio, d.default_radio, d.list);
  default_radio->setText(qt_text(d.default_radio.caption));
  default_radio->setChecked(d.default_radio.checked != 0);
  place_radio(input_radio, d.input_radio, d.edit);
  input_radio->setText(qt_text(d.input_radio.caption));
  input_radio->setChecked(d.input_radio.checked != 0);
  place(list, d.list);
  list->clear();
  for (const std::string& entry : d.list_entries) list->addItem(qt_text(entry));
  list->setCurrentIndex(d.list_index);
  place(edit, d.edit);
  // Only a differing text is set, because setText would move the cursor and drop the selection
  // while the user is typing.
  if (gbk_text(edit->text()) != d.edit.caption) edit->setText(qt_text_start(d.edit.caption, kLongestBoxText));
  // The line edit doesn't delete a validator that is replaced, so the old one is deleted by hand,
  // after the new one is in place. Otherwise each refresh would leave one more behind until the
  // dialog ends.
  QValidator* old = const_cast<QValidator*>(edit->validator());
  edit->setValidator(validator_for(d.input_mode, edit));
  delete old;
  place(ok_button, d.ok_button);
  place(cancel_button, d.cancel_button);
  if (d.focus == "参数编辑框") edit->setFocus();
  else if (d.focus == "参数组合框") list->setFocus();
  else if (d.focus == "确定修改按钮") ok_button->setFocus();
  showing_state_ = false;
  // Done after the guard is lifted, so the list's own events are handled. The request is cleared
  // before the popup opens, or the next refresh would open it again; while the list isn't visible
  // yet, the request stays for later.
  if (d.list_dropped_down && list->isVisible()) {
    parameter_dialog.list_dropped_down = 0;
    list->showPopup();
  }
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event) {
  // Focus that comes back when the drop-down list closes is not the user
  // entering a control: it must not switch the radio buttons.
  const bool returned_focus =
      event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
  if (!showing_state_ && event->type() == QEvent::FocusIn && !returned_focus) {
    if (watched == edit) {
      take_entries();
      parameter_edit_got_focus();
      show_state();
    } else if (watched == list) {
      take_entries();
      parameter_list_got_focus();
      show_state();
    }
  } else if (!showing_state_ && watched == list_view_ && event->type() == QEvent::Hide) {
    // The list hides before the entry clicked in it becomes current; the
    // closed list is handled once the combo box has taken the choice.
    const QRect radio(input_radio->mapToGlobal(QPoint(0, 0)), input_radio->size());
    const QPoint mouse = QCursor::pos();
    const bool in_radio = input_radio->isVisible() && mouse.x() >= radio.left() && mouse.x() <= radio.right() &&
                          mouse.y() > radio.top() && mouse.y() < radio.bottom();
    // Whether the mouse was over the radio button is worked out now and captured by value, as it
    // may have moved when the timer fires. With the dialog as context, the call is dropped if the
    // dialog is gone by then.
    QTimer::singleShot(0, this, [this, in_radio] {
      take_entries();
      parameter_list_closed(in_radio);
      show_state();
    });
  }
  // The filter only watches: events still go on to the control as usual.
  return QDialog::eventFilter(watched, event);
}

void run_parameter_dialog() {
  ParameterDialog dialog;
  dialog.exec();
}
