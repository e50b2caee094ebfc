// "是否查看" answered Yes, through the desktop's own opener: the desktop tells
// whether it could show the picture only when its opener ends, and the
// window goes on meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "files/experiment_text.h"
#include "files/picture_saving.h"
#include "files/testdata/test_folder.h"
#include "platform/recording_canvas.h"
#include "platform/run_environment.h"
#include "platform/testdata/stand_in_opener.h"
#include "platform/widgets_test_app.h"

namespace {

// Kept outside the test because the hook lambdas capture nothing and read both variables when
// called, so the loop can set a new path for each case without installing the hooks again.
std::string dialog_answer;
RecordingCanvas* shown_canvas = nullptr;

struct OpenerCase {
  const char* what;
  int exit_status;
  bool reported;
};

TEST(PictureOpenTest, TheOpenersFailureShowsThePictureMessageOnceItEnds) {
  const OpenerCase cases[] = {
      {"no method available", 3, true},
      {"the action failed", 4, true},
      {"opened", 0, false},
  };
  ensure_widget_application();
  RecordingCanvas canvas(5, 4);
  shown_canvas = &canvas;
  file_hooks.file_dialog = [](const FileDialogRequest&, std::string& path) {
    path = dialog_answer;
    return 1;
  };
  file_hooks.picture_canvas = [](int) -> const Canvas* { return shown_canvas; };
  file_hooks.yes_no_question = [](const std::string&, const std::string&) { return 1; };
  file_hooks.shell_open = open_with_desktop;
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder folder;
    dialog_answer = folder.path("图.bmp");
    // Clears what the previous case reported: the message left after status 3 would otherwise fail
    // the next case's check that nothing is known yet.
    last_file_message.clear();
    StandInOpener opener(to_utf8(folder.path("bin")), c.exit_status);
    ASSERT_TRUE(opener.ready());

    save_canvas_picture(1);
    EXPECT_TRUE(last_file_message.empty()) << "the opener still runs: nothing is known yet";
    // The opener is held until this call, so the check above sees it still running; the wait below
    // has to finish before the message can be compared.
    opener.release();
    ASSERT_EQ(wait_for_desktop_openers(), 1);
    EXPECT_EQ(opener.opened(), to_utf8(dialog_answer));
    if (c.reported) {
      EXPECT_EQ(last_file_message, picture_open_failed_message(dialog_answer));
      EXPECT_EQ(last_file_message_title, "提示");
    } else {
      EXPECT_TRUE(last_file_message.empty());
    }
  }
  // The hooks are global and the canvas is local: left in place, picture_canvas would hand later
  // callers a pointer to a destroyed canvas.
  file_hooks.file_dialog = nullptr;
  file_hooks.picture_canvas = nullptr;
  file_hooks.yes_no_question = nullptr;
  file_hooks.shell_open = nullptr;
}

}  // namespace
