// The program as the benchmarks that drive its windows start it: the
// application, the platform and the global data set up as main() does and
// the main window made, its settings in a folder of their own under the
// temporary folder rather than the user's.
#pragma once
#include <filesystem>
#include <memory>

class MainWindow;

namespace bench {

extern std::unique_ptr<MainWindow> program_window;
// The settings folder while the benchmark runs: tag and the process id.
extern std::filesystem::path settings_home;

// Starts the program; `name` stands as the program's name on its command line.
void start_program(const char* name, const char* tag);
// Closes the main window and removes the settings folder.
void stop_program();

// Processor time of the calling thread, in seconds.
double thread_seconds();

}  // namespace bench
