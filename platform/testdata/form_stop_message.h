// For the tests of a control its form lacks: what the stopped program wrote
// on stderr holds the one line that names the form and the control, and no
// second line of that kind. The line is written here in GBK, as the tests
// write their texts, and looked for in UTF-8, as the program writes it.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "base/gbk.h"

class FormStopMessage : public ::testing::MatcherInterface<const std::string&> {
 public:
  explicit FormStopMessage(const std::string& gbk_line) : line_(to_utf8(gbk_line)) {}

  bool MatchAndExplain(const std::string& said, ::testing::MatchResultListener* listener) const override {
    std::istringstream lines(said);
    int reports = 0, exact = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("form ", 0) == 0 && line.find(" has no ") != std::string::npos) ++reports;
      if (line == line_) ++exact;
    }
    *listener << reports << " line(s) report a missing control, " << exact << " of them the expected one";
    return reports == 1 && exact == 1;
  }
  void DescribeTo(std::ostream* os) const override { *os << "says once and only: " << line_; }
  void DescribeNegationTo(std::ostream* os) const override { *os << "does not say once and only: " << line_; }

 private:
  std::string line_;
};

inline ::testing::Matcher<const std::string&> says_only(const std::string& gbk_line) {
  return ::testing::Matcher<const std::string&>(new FormStopMessage(gbk_line));
}
