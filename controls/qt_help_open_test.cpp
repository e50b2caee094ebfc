// 使用帮助 through the desktop's own opener: the desktop tells whether it could
// show the page only when its opener ends, and the window goes on meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/controls_hooks.h"
#include "controls/help.h"
#include "files/file_hooks.h"
#include "model/model.h"
#include "platform/run_environment.h"
#include "platform/testdata/stand_in_opener.h"
#include "platform/widgets_test_app.h"

namespace fs = std::filesystem;

namespace {

// Collects what the message hook receives. It sits at file level so that the hook's lambda needs
// no capture, and it is cleared for each case.
std::vector<std::string> messages;

// One way the opener can end, and whether that should bring up the help message.
struct OpenerCase {
  const char* what;
  int exit_status;
  bool reported;
};

TEST(HelpOpenTest, TheOpenersFailureShowsTheHelpMessageOnceItEnds) {
  const OpenerCase cases[] = {
      {"no method available", 3, true},
      {"the action failed", 4, true},
      {"opened", 0, false},
  };
  ensure_widget_application();
  const fs::path root = fs::temp_directory_path() / ("help_open_" + std::to_string(::getpid()));
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty data folder, so no file of the case before can influence it.
    fs::remove_all(root);
    init_global_data();
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    messages.clear();
    controls_hooks.message = [](const std::string& text, const std::string&) { messages.push_back(text); };
    file_hooks.shell_open = open_with_desktop;
    StandInOpener opener(root / "bin", c.exit_status);
    ASSERT_TRUE(opener.ready());

    open_help_file();
    const std::string path = user_data_dir() + "/" + kHelpFileName;
    EXPECT_TRUE(messages.empty()) << "the opener still runs: nothing is known yet";
    opener.release();
    // Waits for the one opener started; checking messages without this would race with its exit.
    ASSERT_EQ(wait_for_desktop_openers(), 1);
    EXPECT_EQ(opener.opened(), to_utf8(path));
    // Comparing the whole vector also proves that the message came just once.
    if (c.reported) EXPECT_EQ(messages, std::vector<std::string>{help_open_failed_message(path)});
    else EXPECT_TRUE(messages.empty());
  }
  // The hooks are globals, so they are detached before the next test.
  file_hooks.shell_open = nullptr;
  controls_hooks.message = nullptr;
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(root);
}

}  // namespace
