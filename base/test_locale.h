// For tests: switches LC_NUMERIC to a locale whose decimal mark is a comma,
// as a user's German, French or Russian desktop has it. When no such locale
// is installed one is compiled once into the temporary folder (localedef).
#pragma once
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// False when the system has no such locale and cannot make one.
inline bool use_decimal_comma_locale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"})
    if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') return true;
  namespace fs = std::filesystem;
  const std::string folder = (fs::temp_directory_path() / "marvolant_locales").string();
  const std::string final_dir = folder + "/de_DE.UTF-8";
  if (!fs::exists(final_dir + "/LC_NUMERIC")) {
    // Made aside and renamed into place, so test runs side by side never see
    // a half-written locale.
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string own = final_dir + "." + std::to_string(::getpid());
    const std::string command = "localedef -i de_DE -f UTF-8 '" + own + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) return false;
    if (fs::exists(own + "/LC_NUMERIC")) fs::rename(own, final_dir, ec);
    fs::remove_all(own, ec);
    if (!fs::exists(final_dir + "/LC_NUMERIC")) return false;
  }
  ::setenv("LOCPATH", folder.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',';
}
