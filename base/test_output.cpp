#include "base/test_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/gbk.h"

namespace {

bool is_utf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int trail = c < 0x80                          ? 0
                      : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 1
                      : (c & 0xF0) == 0xE0              ? 2
                      : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 3
                                                        : -1;
    if (trail < 0 || i + trail >= text.size()) return false;
    for (int k = 1; k <= trail; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += 1 + trail;
  }
  return true;
}

// Line by line: a message can join the test's own GBK texts with lines that
// are UTF-8 already, such as what a death test's child wrote on stderr.
std::string message_in_utf8(const std::string& message) {
  std::string out;
  for (size_t start = 0; start < message.size();) {
    const size_t end = std::min(message.find('\n', start), message.size());
    const std::string line = message.substr(start, end - start);
    out += is_utf8(line) ? line : to_utf8(line);
    if (end < message.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

::testing::TestPartResult in_utf8(const ::testing::TestPartResult& r) {
  return ::testing::TestPartResult(r.type(), r.file_name(), r.line_number(),
                                   message_in_utf8(r.message()).c_str());
}

// The results a test program keeps, converted in place: the XML report is
// written from them as the run ends.
void convert_stored(const ::testing::TestResult& result) {
  for (int i = 0; i < result.total_part_count(); ++i) {
    auto& stored = const_cast<::testing::TestPartResult&>(result.GetTestPartResult(i));
    if (!is_utf8(stored.message())) stored = in_utf8(stored);
  }
}

// Stands in for the console printer, handing it converted results.
class Utf8Failures : public ::testing::TestEventListener {
 public:
  explicit Utf8Failures(::testing::TestEventListener* printer) : printer_(printer) {}

  void OnTestProgramStart(const ::testing::UnitTest& u) override { printer_->OnTestProgramStart(u); }
  void OnTestIterationStart(const ::testing::UnitTest& u, int i) override { printer_->OnTestIterationStart(u, i); }
  void OnEnvironmentsSetUpStart(const ::testing::UnitTest& u) override { printer_->OnEnvironmentsSetUpStart(u); }
  void OnEnvironmentsSetUpEnd(const ::testing::UnitTest& u) override { printer_->OnEnvironmentsSetUpEnd(u); }
  void OnTestSuiteStart(const ::testing::TestSuite& s) override { printer_->OnTestSuiteStart(s); }
  void OnTestStart(const ::testing::TestInfo& t) override { printer_->OnTestStart(t); }
  void OnTestDisabled(const ::testing::TestInfo& t) override { printer_->OnTestDisabled(t); }
  void OnTestPartResult(const ::testing::TestPartResult& r) override { printer_->OnTestPartResult(in_utf8(r)); }
  void OnTestEnd(const ::testing::TestInfo& t) override {
    convert_stored(*t.result());
    printer_->OnTestEnd(t);
  }
  void OnTestSuiteEnd(const ::testing::TestSuite& s) override {
    convert_stored(s.ad_hoc_test_result());
    printer_->OnTestSuiteEnd(s);
  }
  void OnEnvironmentsTearDownStart(const ::testing::UnitTest& u) override { printer_->OnEnvironmentsTearDownStart(u); }
  void OnEnvironmentsTearDownEnd(const ::testing::UnitTest& u) override { printer_->OnEnvironmentsTearDownEnd(u); }
  void OnTestIterationEnd(const ::testing::UnitTest& u, int i) override {
    convert_stored(u.ad_hoc_test_result());
    printer_->OnTestIterationEnd(u, i);
  }
  void OnTestProgramEnd(const ::testing::UnitTest& u) override { printer_->OnTestProgramEnd(u); }

 private:
  std::unique_ptr<::testing::TestEventListener> printer_;
};

}  // namespace

void report_failures_in_utf8() {
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  // Appended last, it runs first as tests, suites and the run end (GoogleTest
  // calls the end events in reverse order), before the XML report is written.
  ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
  listeners.Append(new Utf8Failures(printer ? printer : new ::testing::EmptyTestEventListener));
}
