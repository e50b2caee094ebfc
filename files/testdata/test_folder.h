// A fresh temporary folder for one test, removed with its contents afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/gbk.h"

class TestFolder {
 public:
  TestFolder() {
    char pattern[] = "/tmp/marvolant_files_XXXXXX";
    if (::mkdtemp(pattern)) native_ = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    if (!native_.empty()) std::filesystem::remove_all(native_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // A GBK path of a file in the folder, as the program's dialogs give it.
  std::string path(const std::string& gbk_name) const { return from_utf8(native_) + "/" + gbk_name; }

 private:
  std::string native_;
};
