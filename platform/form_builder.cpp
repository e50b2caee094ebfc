#include "platform/form_builder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/image_view.h"
#include "platform/qt_text.h"
#include "platform/text_boxes.h"

namespace {

struct Registered {
  std::string form;
  FormControlRow row;
};

std::map<std::pair<std::string, std::string>, QWidget*>& controls_by_name() {
  static std::map<std::pair<std::string, std::string>, QWidget*> m;
  return m;
}

std::map<const QWidget*, Registered>& rows_by_control() {
  static std::map<const QWidget*, Registered> m;
  return m;
}

// Option controls behave as the designed radio groups: the clicked one ends
// checked, the other option controls of its container unchecked. Unchecking
// all of them from code stays possible (a toolkit radio group forbids it).
// "option" is the picture style (a button that stays pressed), "radio" the
// plain style with its round mark and caption.
void make_option(QAbstractButton* button) {
  button->setCheckable(true);
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    if (QWidget* parent = button->parentWidget()) {
      for (QAbstractButton* other : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (other == button) continue;
        const FormControlRow* row = control_row(other);
        if (row && (row->kind == "option" || row->kind == "radio")) other->setChecked(false);
      }
    }
    button->setChecked(true);
  });
}

// A text set while the area was hidden (on the panel of the other size) did
// not reach the area's sizing: it is fitted again as the area shows.
class FitWhenShown : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* area, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QEvent request(QEvent::LayoutRequest);
      QCoreApplication::sendEvent(area, &request);
    }
    return false;
  }
};

QWidget* make_widget(const FormControlRow& row, QWidget* parent) {
  const std::string& k = row.kind;
  const QString caption = display_text(row.caption);
  if (k == "label") {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  if (k == "scroll_label") {
    // The area takes no room of its own until the text needs the scroll bar,
    // and the label shows the ground of the container, as a bare label does.
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->installEventFilter(new FitWhenShown(area));
    auto* label = new QLabel(caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(label);
    area->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    return label;
  }
  if (k == "button") return new QPushButton(caption, parent);
  if (k == "option") {
    auto* button = new QPushButton(caption, parent);
    make_option(button);
    return button;
  }
  if (k == "radio") {
    auto* button = new QRadioButton(caption, parent);
    button->setAutoExclusive(false);
    make_option(button);
    return button;
  }
  if (k == "check") return new QCheckBox(caption, parent);
  if (k == "edit") {
    auto* edit = new QLineEdit(caption, parent);
    hold_line_box_text(edit);
    return edit;
  }
  if (k == "rich_edit") {
    auto* edit = new RichTextBox(parent);
    edit->setPlainText(caption);
    return edit;
  }
  if (k == "memo") {
    auto* memo = new PlainTextBox(parent);
    memo->setPlainText(caption);
    return memo;
  }
  if (k == "list") return new QListWidget(parent);
  if (k == "combo") return new QComboBox(parent);
  if (k == "spinner") return new QSpinBox(parent);
  if (k == "group") return new QGroupBox(caption, parent);
  if (k == "tabs") return new QTabWidget(parent);
  if (k == "canvas") return new ImageView(parent);
  if (k == "picture") {  // an empty picture box shows the ground of its container
    auto* view = new ImageView(parent);
    view->set_background(view->palette().color(QPalette::Window));
    return view;
  }
  if (k == "toolbar") return new QToolBar(parent);
  return new QWidget(parent);
}

void register_control(QWidget* widget, const std::string& form, const FormControlRow& row, bool by_name) {
  rows_by_control()[widget] = {form, row};
  if (by_name) controls_by_name()[{form, row.name}] = widget;
  QObject::connect(widget, &QObject::destroyed, [widget, form, name = row.name, by_name] {
    rows_by_control().erase(widget);
    auto& named = controls_by_name();
    auto it = named.find({form, name});
    if (by_name && it != named.end() && it->second == widget) named.erase(it);
  });
}

// A control on a toolbar takes its place in the bar's row; a button there is
// a flat text button like the bar's own.
QWidget* place_on_toolbar(const FormControlRow& row, QToolBar* toolbar) {
  QWidget* widget;
  if (row.kind == "button") {
    auto* button = new QToolButton(toolbar);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setText(display_text(row.caption));
    widget = button;
  } else {
    widget = make_widget(row, toolbar);
  }
  widget->setFixedSize(row.w, row.h);
  toolbar->addWidget(widget);
  return widget;
}

QWidget* place(const FormControlRow& row, QWidget* container) {
  QWidget* widget;
  if (row.kind == "page") {
    widget = new QWidget;
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) tabs->addTab(widget, display_text(row.caption));
    else widget->setParent(container);
  } else if (auto* toolbar = qobject_cast<QToolBar*>(container)) {
    widget = place_on_toolbar(row, toolbar);
  } else {
    widget = make_widget(row, container);
    control_place(widget)->setGeometry(row.x, row.y, row.w, row.h);
  }
  widget->setObjectName(qt_text(row.name));
  return widget;
}

}  // namespace

int build_form(QWidget* form, const std::string& form_name, const std::vector<FormControlRow>& rows) {
  int made = 0;
  for (const FormControlRow& row : rows) {
    QWidget* container = row.parent.empty() ? nullptr : find_control(form_name, row.parent);
    if (!container) container = form;
    QWidget* widget = place(row, container);
    register_control(widget, form_name, row, true);
    if (row.kind != "page") control_place(widget)->show();  // the tabs show their current page only
    ++made;
  }
  return made;
}

QWidget* find_control(const std::string& form_name, const std::string& name) {
  auto& named = controls_by_name();
  auto it = named.find({form_name, name});
  return it == named.end() ? nullptr : it->second;
}

QWidget* named_control(const std::string& form_name, const std::string& name) {
  return required_control(form_name, name, QWidget::staticMetaObject);
}

QWidget* required_control(const std::string& form_name, const std::string& name, const QMetaObject& kind) {
  QWidget* control = find_control(form_name, name);
  if (control && kind.cast(control)) return control;
  // The names are GBK: they are written as they read.
  const char* kind_name = std::strcmp(kind.className(), "QWidget") == 0 ? "control" : kind.className();
  std::fprintf(stderr, "form %s has no %s named %s\n", to_utf8(form_name).c_str(), kind_name, to_utf8(name).c_str());
  std::abort();
}

QWidget* control_place(QWidget* control) {
  QWidget* viewport = control ? control->parentWidget() : nullptr;
  auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
  return area && area->widget() == control ? area : control;
}

const FormControlRow* control_row(const QWidget* control) {
  auto& rows = rows_by_control();
  auto it = rows.find(control);
  return it == rows.end() ? nullptr : &it->second.row;
}

QWidget* copy_control(const std::string& form_name, const std::string& name) {
  QWidget* original = find_control(form_name, name);
  if (!original) return nullptr;
  const FormControlRow row = *control_row(original);
  QWidget* copy = place(row, control_place(original)->parentWidget());
  register_control(copy, form_name, row, false);
  if (row.kind != "page") control_place(copy)->show();
  return copy;
}

namespace {

// The container a control was built on (the form itself for a row without a
// parent) and the row itself.
QWidget* form_container(QWidget* control, const FormControlRow** row) {
  auto& rows = rows_by_control();
  auto it = rows.find(control);
  if (it == rows.end()) return nullptr;
  *row = &it->second.row;
  return it->second.row.parent.empty() ? control->window() : find_control(it->second.form, it->second.row.parent);
}

}  // namespace

void open_drop_down_list(QListWidget* list, int left, int top) {
  const FormControlRow* row = nullptr;
  QWidget* home = list ? form_container(list, &row) : nullptr;
  if (!home) return;
  QWidget* window = home->window();
  int width = std::max(row->w, list->sizeHintForColumn(0) + 2 * list->frameWidth());
  if (list->count() * list->sizeHintForRow(0) > row->h - 2 * list->frameWidth())
    width += list->verticalScrollBar()->sizeHint().width();
  int room = window->width();
  if (const QScreen* screen = window->screen()) room = std::min(room, screen->availableGeometry().width());
  width = std::min(width, room);
  QPoint at = home == window ? QPoint(left, top) : home->mapTo(window, QPoint(left, top));
  at.setX(std::max(0, std::min(at.x(), window->width() - width)));
  if (list->parentWidget() != window) list->setParent(window);
  list->setGeometry(at.x(), at.y(), width, row->h);
  list->show();
  list->raise();
}

void close_drop_down_list(QListWidget* list) {
  const FormControlRow* row = nullptr;
  QWidget* home = list ? form_container(list, &row) : nullptr;
  if (!home) return;
  // Losing the focus may close the list first (its handler calls this again).
  list->clearFocus();
  list->hide();
  if (list->parentWidget() == home) return;
  list->setParent(home);
  list->setGeometry(row->x, row->y, row->w, row->h);
}

void set_control_tag(QWidget* control, const std::string& tag) {
  if (control) control->setProperty("marvolant_tag", QVariant(QByteArray::fromStdString(tag)));
}

std::string control_tag(const QWidget* control) {
  if (!control) return {};
  return control->property("marvolant_tag").toByteArray().toStdString();
}
