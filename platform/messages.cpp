#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt_text.h"

std::function<int(const MessageRequest&)> message_box_hook;

void show_message(const std::string& text, const std::string& title) {
  if (message_box_hook) {
    message_box_hook({text, title, false});
    return;
  }
  QMessageBox box(QMessageBox::Information, qt_text(title), qt_text(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(QString::fromUtf16(u"确定"));
  box.exec();
}

int ask_yes_no(const std::string& text) {
  const std::string title = "信息：";
  if (message_box_hook) return message_box_hook({text, title, true}) ? 1 : 0;
  QMessageBox box(QMessageBox::Question, qt_text(title), qt_text(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  // The interface is Chinese whatever translations the toolkit has installed.
  box.button(QMessageBox::Yes)->setText(QString::fromUtf16(u"是"));
  box.button(QMessageBox::No)->setText(QString::fromUtf16(u"否"));
  return box.exec() == QMessageBox::Yes ? 1 : 0;
}
