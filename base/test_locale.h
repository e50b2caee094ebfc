// For tests: switches LC_NUMERIC to a locale whose decimal mark is a comma,
// as a user's German, French or Russian desktop has it. When no such locale
// is installed the one the build made into its own folder is used (a test
// using this links test_locale, base/CMakeLists.txt).
#pragma once
#include <clocale>
#include <cstdlib>

// False when the system has no such locale and the build could not make one.
inline bool use_decimal_comma_locale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"})
    if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') return true;
#ifdef MARVOLANT_TEST_LOCALES
  ::setenv("LOCPATH", MARVOLANT_TEST_LOCALES, 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',';
#else
  return false;
#endif
}
