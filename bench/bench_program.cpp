/*
 * Brings the program up inside a benchmark's process and takes it down again, the window and the
 * settings path held in globals between the two calls.
 */
#include "bench/bench_program.h"

#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

#include "app/main_window.h"
#include "app/startup.h"
#include "model/model.h"
#include "platform/run_environment.h"

namespace bench {

std::unique_ptr<MainWindow> program_window;
std::filesystem::path settings_home;

void start_program(const char* name, const char* tag) {
  // Static because QApplication keeps references to argc and argv for as long as it lives.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  new QApplication(argc, argv);
  init_platform();
  settings_home = std::filesystem::temp_directory_path() / (std::string(tag) + std::to_string(::getpid()));
  std::filesystem::create_directories(settings_home);
  ::setenv("XDG_CONFIG_HOME", settings_home.c_str(), 1);
  init_global_data();
  program_window = std::make_unique<MainWindow>();
  handle_main_window_created();
}

void stop_program() {
  program_window.reset();
  // With an error code remove_all does not throw, so a failed removal leaves the folder behind and
  // the benchmark still ends normally.
  std::error_code ignored;
  std::filesystem::remove_all(settings_home, ignored);
}

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // 2 s and 500,000,000 ns give 2.5; time spent asleep is not counted.
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
