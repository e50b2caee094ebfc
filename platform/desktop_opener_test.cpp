// The desktop's opener as the program ends: it may run as long as the browser
// it started, so the pupil can close the program while it still runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/run_environment.h"
#include "platform/testdata/stand_in_opener.h"
#include "platform/widgets_test_app.h"

namespace {

// What a child process wrote on stderr holds none of the given texts.
class SaysNoneOf : public ::testing::MatcherInterface<const std::string&> {
 public:
  explicit SaysNoneOf(std::vector<std::string> texts) : texts_(std::move(texts)) {}

  bool MatchAndExplain(const std::string& said, ::testing::MatchResultListener* listener) const override {
    for (const std::string& text : texts_) {
      if (said.find(text) == std::string::npos) continue;
      *listener << "says \"" << text << "\"";
      return false;
    }
    return true;
  }
  void DescribeTo(std::ostream* os) const override { *os << "says none of the marked texts"; }
  void DescribeNegationTo(std::ostream* os) const override { *os << "says one of the marked texts"; }

 private:
  std::vector<std::string> texts_;
};

constexpr const char* kReportMark = "report of a failed opener: ";

void report_on_stderr(const std::string& path) { std::fprintf(stderr, "%s%s\n", kReportMark, path.c_str()); }

// The program's end as start_program has it, with an opener still running:
// the event loop ends, then the application object goes. Runs in a child
// process and ends it with status 0; with 2 or 3 when the stand-in could not
// be set up or started, so that the test never passes on an opener that
// did not run.
[[noreturn]] void open_and_end_the_program() {
  ensure_widget_application();
  {
    // Held until the end, and one that would have shown the page: any
    // report of its end is a false one.
    StandInOpener opener(std::filesystem::temp_directory_path() / "held_opener", 0);
    if (!opener.ready()) std::exit(2);
    open_with_desktop("page.html", report_on_stderr);
    for (QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>(QString::fromLatin1(kDesktopOpenerName)))
      if (!p->waitForStarted()) std::exit(3);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
    delete QCoreApplication::instance();
  }
  std::exit(0);
}

// Had the opener's end been reported, the report's message box would have
// been built with no application left, and the toolkit would have stopped the
// program.
TEST(DesktopOpenerTest, AnOpenerStillRunningAsTheProgramEndsIsEndedWithoutAReport) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(open_and_end_the_program(), ::testing::ExitedWithCode(0),
              ::testing::Matcher<const std::string&>(new SaysNoneOf({kReportMark, "still running"})));
}

}  // namespace
