#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "base/hooks.h"
#include "platform/qt_text.h"

namespace {
std::vector<QPointer<QWidget>> owners;  // innermost last; an owner that has gone is null

// A test standing in for the user answers every box, and none is shown.
bool answered_in_place_of_user() { return platform_hooks.message_box != nullptr; }
}  // namespace

QWidget* dialog_parent() {
  if (!owners.empty() && owners.back()) return owners.back().data();
  return QApplication::activeWindow();
}

DialogOwner::DialogOwner(QWidget* owner) { owners.emplace_back(owner); }

DialogOwner::~DialogOwner() { owners.pop_back(); }

void show_message(const std::string& text, const std::string& title) {
  if (answered_in_place_of_user()) {
    call_hook(platform_hooks.message_box, MessageRequest{text, title, false});
    return;
  }
  QMessageBox box(QMessageBox::Information, qt_text(title), qt_text(text), QMessageBox::Ok, dialog_parent());
  box.button(QMessageBox::Ok)->setText(QString::fromUtf16(u"确定"));
  box.exec();
}

int ask_yes_no(const std::string& text) {
  const std::string title = "信息：";
  if (answered_in_place_of_user())
    return call_hook(platform_hooks.message_box, MessageRequest{text, title, true}) ? 1 : 0;
  QMessageBox box(QMessageBox::Question, qt_text(title), qt_text(text), QMessageBox::Yes | QMessageBox::No,
                  dialog_parent());
  // The interface is Chinese whatever translations the toolkit has installed.
  box.button(QMessageBox::Yes)->setText(QString::fromUtf16(u"是"));
  box.button(QMessageBox::No)->setText(QString::fromUtf16(u"否"));
  return box.exec() == QMessageBox::Yes ? 1 : 0;
}
