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
  if (root_.empty() || owner_ != static_cast<long>(::getpid())) return;
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
  root_.clear();
}
