// Every control name the code looks up is one its form's table holds. The
// names are read from the sources as written at the lookups, so a misspelt
// name fails here rather than leaving a control that silently does nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "base/gbk.h"
#include "board/qt_board_window.h"
#include "controls/qt_about_window.h"
#include "controls/qt_parameter_dialog.h"
#include "diagram/qt_diagram_window.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> names_of(const std::vector<FormControlRow>& rows) {
  std::set<std::string> names;
  for (const FormControlRow& row : rows) names.insert(row.name);
  return names;
}

std::string read_source(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Lookup {
  std::string file;
  std::string name;  // GBK, as the tables hold it
  bool twins;        // the name is a settings-panel base: it stands for name小 and name大
};

// The literal names passed to the lookup functions, as written in a call:
// `f("名")`, `f(form, "名")`, and with a twin ending added, `f("名" + t)` and
// `f(std::string("名") + twin)`. The sources are UTF-8.
std::vector<Lookup> lookups_in(const fs::path& path, const std::string& functions, const std::string& twin_functions) {
  const std::string text = read_source(path);
  std::vector<Lookup> found;
  const std::string all = twin_functions.empty() ? functions : functions + "|" + twin_functions;
  const std::regex call("\\b(" + all +
                        ")(<\\w+>)?\\((?:k\\w+Form\\w*, )?(?:std::string\\()?\"([^\"]+)\"(\\))?( \\+ \\w+)?");
  const std::regex twin_function("^(" + (twin_functions.empty() ? "$^" : twin_functions) + ")$");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const bool twin_added = m[5].matched;
    const bool panel_base = !twin_functions.empty() && std::regex_match(m[1].str(), twin_function);
    found.push_back({path.filename().string(), from_utf8(m[3].str()), twin_added || panel_base});
  }
  return found;
}

struct SourceSet {
  std::vector<std::string> files;  // relative to the source tree
  const std::vector<FormControlRow>& rows;
  std::string functions;       // take a control's full name
  std::string twin_functions;  // take a settings-panel base name
};

TEST(ControlNames, EveryNameLookedUpIsInItsFormTable) {
  const fs::path root = MARVOLANT_SOURCE_DIR;
  const std::string main_lookups =
      "named|named_as|control|on|named_control|named_control_as|find_control|"
      "find_control_as|set_control_text|set_control_enabled|set_control_text_colour|clear_control_picture";
  const std::string panel_lookups = "panel_control|set_text|set_enabled|panel_twins_enabled|twins|panel_box";
  const std::vector<SourceSet> sets = {
      {{"app/main_window.cpp", "app/main_window_controls.cpp", "app/startup.cpp", "app/wiring.cpp",
        "controls/panel.cpp", "controls/parameter_dialog.cpp", "controls/dialog_apply.cpp",
        "controls/dialog_choices.cpp", "controls/unknown_flag.cpp", "controls/install_hooks.cpp",
        "interaction/press.cpp", "interaction/ranges.cpp", "interaction/calls.cpp"},
       main_window_form_rows(),
       main_lookups,
       panel_lookups},
      {{"board/qt_board_window.cpp", "board/qt_board_form.cpp", "board/qt_board_events.cpp",
        "board/qt_board_tools.cpp"},
       board_window_form_rows(),
       "named|named_as|required|required_as|on|set_text_of|text_of|named_control|find_control",
       ""},
      {{"diagram/qt_diagram_window.cpp"}, diagram_window_form_rows(), "named_control_as|find_control_as", ""},
      {{"controls/qt_about_window.cpp"}, about_window_form_rows(), "named_control_as|find_control", ""},
      {{"controls/qt_parameter_dialog.cpp"}, parameter_dialog_form_rows(), "control|named_control_as", ""},
  };
  int checked = 0;
  for (const SourceSet& set : sets) {
    const std::set<std::string> names = names_of(set.rows);
    for (const std::string& file : set.files) {
      ASSERT_TRUE(fs::exists(root / file)) << file;
      for (const Lookup& lookup : lookups_in(root / file, set.functions, set.twin_functions)) {
        ++checked;
        if (lookup.twins) {
          EXPECT_TRUE(names.count(lookup.name + "小") && names.count(lookup.name + "大"))
              << lookup.file << ": " << lookup.name << " (小/大)";
        } else {
          EXPECT_TRUE(names.count(lookup.name)) << lookup.file << ": " << lookup.name;
        }
      }
    }
  }
  // The reading of the sources found the lookups at all.
  EXPECT_GT(checked, 100);
}

// The reading itself: a name in every call form is found, with its twins.
TEST(ControlNames, TheSourceReadingFindsEveryCallForm) {
  const fs::path file = fs::temp_directory_path() / "control_names_sample.cpp";
  std::ofstream(file) << to_utf8(
      "named(\"甲\");\nnamed_as<QLabel>(\"乙\" + t);\n"
      "x(find_control(kMainFormName, \"丙\"));\nnamed(std::string(\"丁\") + twin);\n"
      "panel_control(\"戊\").text;\nunnamed(\"己\");\n");
  const std::vector<Lookup> found = lookups_in(file, "named|named_as|find_control", "panel_control");
  fs::remove(file);
  ASSERT_EQ(found.size(), 5u);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"甲", false}, {"乙", true}, {"丙", false}, {"丁", true}, {"戊", true}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found[i].name, expected[i].first);
    EXPECT_EQ(found[i].twins, expected[i].second) << found[i].name;
  }
}

}  // namespace
