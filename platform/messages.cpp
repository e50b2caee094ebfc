#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/qt_text.h"

std::function<int(const MessageRequest&)> message_box_hook;

namespace {
std::vector<QPointer<QWidget>> owners;  // innermost last; an owner that has gone is null
}  // namespace

QWidget* dialog_parent() {
  if (!owners.empty() && owners.back()) return owners.back().data();
  return QApplication::activeWindow();
}

DialogOwner::DialogOwner(QWidget* owner) { owners.emplace_back(owner); }

DialogOwner::~DialogOwner() { owners.pop_back(); }

void show_message(const std::string& text, const std::string& title) {
  if (message_box_hook) {
    message_box_hook({text, title, false});
    return;
  }
  QMessageBox box(QMessageBox::Information, qt_text(title), qt_text(text), QMessageBox::Ok, dialog_parent());
  box.button(QMessageBox::Ok)->setText(QString::fromUtf16(u"确定"));
  box.exec();
}

int ask_yes_no(const std::string& text) {
  const std::string title = "信息：";
  if (message_box_hook) return message_box_hook({text, title, true}) ? 1 : 0;
  QMessageBox box(QMessageBox::Question, qt_text(title), qt_text(text), QMessageBox::Yes | QMessageBox::No,
                  dialog_parent());
  // The interface is Chinese whatever translations the toolkit has installed.
  box.button(QMessageBox::Yes)->setText(QString::fromUtf16(u"是"));
  box.button(QMessageBox::No)->setText(QString::fromUtf16(u"否"));
  return box.exec() == QMessageBox::Yes ? 1 : 0;
}
