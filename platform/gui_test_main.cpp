// The main of the widget tests: GoogleTest under a watchdog, so that no test
// can hang. A test still running after kTestLimit fails, naming the popups and
// modal widgets still open, which are closed so that the call blocked in them
// returns. A test that does not end even then (its thread no longer runs the
// event loop) ends the test program with a message. The program runs in a
// folder of its own (base/test_folders.h); failures are written in UTF-8
// (base/test_output.h).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "base/test_folders.h"
#include "base/test_output.h"
#include "platform/modal_answers.h"

// Made before, and removed after, every other object of the program.
__attribute__((init_priority(101))) PrivateTestFolders private_test_folders;

namespace {

using namespace std::chrono_literals;

// Far below what any test needs on an idle machine, yet twice what the longest
// form test took on eight cores under a load of forty; with the grace it stays
// inside the suite's minute.
constexpr auto kTestLimit = 40s;
constexpr auto kGrace = 10s;

class Watchdog : public ::testing::EmptyTestEventListener {
 public:
  // `mailbox` lives on the main thread, where the failure is reported.
  explicit Watchdog(QObject* mailbox) : mailbox_(mailbox), thread_([this] { watch(); }) {}
  ~Watchdog() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void OnTestStart(const ::testing::TestInfo& info) override {
    std::lock_guard lock(mutex_);
    ++test_;
    running_ = true;
    name_ = std::string(info.test_suite_name()) + "." + info.name();
    started_ = std::chrono::steady_clock::now();
    changed_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::lock_guard lock(mutex_);
    running_ = false;
    changed_.notify_all();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (!running_) {
        changed_.wait(lock);
        continue;
      }
      const unsigned test = test_;
      const auto over = [&] { return stopping_ || !running_ || test_ != test; };
      if (changed_.wait_until(lock, started_ + kTestLimit, over)) continue;
      fail_on_main_thread(test);
      if (changed_.wait_until(lock, started_ + kTestLimit + kGrace, over)) continue;
      std::fflush(stdout);
      std::fprintf(stderr, "%s has run for %lld s and does not end; the test program stops.\n", name_.c_str(),
                   static_cast<long long>((kTestLimit + kGrace) / 1s));
      std::fflush(stderr);
      private_test_folders.remove();
      std::_Exit(1);
    }
  }

  // Runs in the event loop the test is blocked in.
  void fail_on_main_thread(unsigned test) {
    QMetaObject::invokeMethod(
        mailbox_,
        [this, test] {
          {
            std::lock_guard lock(mutex_);
            if (!running_ || test_ != test) return;
          }
          const QStringList open = close_modal_widgets();
          ADD_FAILURE() << "the test still runs after " << kTestLimit / 1s << " s; "
                        << (open.isEmpty() ? std::string("no popup or modal widget is open")
                                           : "closed what was left open: " +
                                                 open.join(QStringLiteral(", ")).toUtf8().toStdString());
        },
        Qt::QueuedConnection);
  }

  QObject* mailbox_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool running_ = false;
  unsigned test_ = 0;
  std::string name_;
  std::chrono::steady_clock::time_point started_;
  std::thread thread_;  // last: starts once the rest is set
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  report_failures_in_utf8();
  QObject mailbox;
  auto* watchdog = new Watchdog(&mailbox);
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  listeners.Append(watchdog);
  const int result = RUN_ALL_TESTS();
  delete listeners.Release(watchdog);
  return result;
}
