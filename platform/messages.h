// Message boxes of the program: an information box with a title and a yes/no
// question. Texts are GBK. A test sets platform_hooks.message_box to answer in
// place of the user, so no box blocks a test run.
#pragma once
#include <string>

#include "platform/platform_hooks.h"

struct MessageRequest {
  std::string text;
  std::string title;
  bool question = false;  // a yes/no question
};

// Information box with an OK button.
void show_message(const std::string& text, const std::string& title);
// Yes/no question under the platform's default title "信息："; 1 for yes.
int ask_yes_no(const std::string& text);

// The window that the dialogs and message boxes opened now belong to: the
// owner a command named with DialogOwner while it runs, else the active window.
class QWidget;
QWidget* dialog_parent();
// While it lives, the dialogs and message boxes opened belong to `owner`, so
// that a command of a secondary window keeps that window in view.
class DialogOwner {
 public:
  explicit DialogOwner(QWidget* owner);
  ~DialogOwner();
  DialogOwner(const DialogOwner&) = delete;
  DialogOwner& operator=(const DialogOwner&) = delete;
};
