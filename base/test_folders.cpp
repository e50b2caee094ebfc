/*
 * Gives a test program a private folder tree and undoes process-wide changes made by single tests.
 * The first constructor builds the tree and points the environment at it, and remove() deletes it.
 * The other two classes record the old state before changing it and restore it in their
 * destructors.
 */
#include "base/test_folders.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

PrivateTestFolders::PrivateTestFolders() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/marvolant_test_XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so pattern holds the real path
  // afterwards.
  if (!::mkdtemp(pattern.data())) {
    std::fprintf(stderr, "cannot make a folder for the tests in %s\n", tmp && *tmp ? tmp : "/tmp");
    std::exit(1);
  }
  root_ = pattern;
  owner_ = static_cast<long>(::getpid());
  const struct {
    const char* variable;
    const char* folder;
  } folders[] = {{"HOME", "home"},
                 {"XDG_CONFIG_HOME", "home/.config"},
                 {"XDG_DATA_HOME", "home/.local/share"},
                 {"XDG_STATE_HOME", "home/.local/state"},
                 {"XDG_CACHE_HOME", "home/.cache"},
                 {"XDG_RUNTIME_DIR", "runtime"},
                 {"TMPDIR", "tmp"}};
  for (const auto& f : folders) {
    const std::string path = root_ + "/" + f.folder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    ::chmod(path.c_str(), 0700);
    ::setenv(f.variable, path.c_str(), 1);
  }
}

PrivateTestFolders::~PrivateTestFolders() { remove(); }

void PrivateTestFolders::remove() {
  // After an explicit remove() root_ is empty, so the destructor's second call does nothing.
  if (root_.empty() || owner_ != static_cast<long>(::getpid())) return;
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
  root_.clear();
}

void EnvironmentChange::keep(const char* variable) {
  // The first value seen is the one kept: a variable at 1, set to 2 and then 3, goes back to 1.
  for (const Saved& s : saved_)
    if (s.variable == variable) return;
  const char* value = std::getenv(variable);
  // was_set tells an unset variable from one set to empty text.
  saved_.push_back({variable, value != nullptr, value ? value : ""});
}

void EnvironmentChange::set(const char* variable, const std::string& value) {
  keep(variable);
  ::setenv(variable, value.c_str(), 1);
}

void EnvironmentChange::unset(const char* variable) {
  keep(variable);
  ::unsetenv(variable);
}

EnvironmentChange::~EnvironmentChange() {
  for (const Saved& s : saved_) {
    if (s.was_set) ::setenv(s.variable.c_str(), s.value.c_str(), 1);
    else ::unsetenv(s.variable.c_str());
  }
}

WorkingFolderChange::WorkingFolderChange(const std::string& folder) {
  std::error_code ec;
  before_ = std::filesystem::current_path(ec).string();
  std::filesystem::current_path(folder, ec);
}

WorkingFolderChange::~WorkingFolderChange() {
  std::error_code ec;
  // before_ is empty when the old folder could not be read.
  if (!before_.empty()) std::filesystem::current_path(before_, ec);
}
