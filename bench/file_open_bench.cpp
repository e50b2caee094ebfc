// Time to open an experiment file of a given size: reading the file,
// deciphering it and reading its records into the experiment's lists (the
// solve after it depends on the circuit and is timed by solver_bench). The
// files hold resistors in a chain, each with its wire of two bends, about
// 190 bytes per pair; the largest circuit anyone draws is a few hundred
// components, some tens of kilobytes.
//
// Then the save and the open of one long text, as large as a file holds: a
// resistor whose label, or an annotation whose text, has 1 to 16 MiB (the
// save: the file text built, enciphered and written as the program saves).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/model.h"
#include "base/gbk.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/cipher.h"
#include "platform/file_io.h"

namespace {

std::string chain_text(size_t megabytes) {
  init_global_data();
  for (int i = 1; build_experiment_text(kExperimentFile).size() < (megabytes << 20);) {
    // Whole batches, so the text is built only a few dozen times.
    for (int k = 0; k < 2000; ++k, ++i) {
      Component c;
      c.id = "电阻" + std::to_string(i);
      c.label = "R" + std::to_string(i);
      c.kind = "电阻";
      c.x = 40 * (i % 25);
      c.y = 40 * (i / 25);
      c.param1 = 10;
      c.picture = 13;
      experiment.components.push_back(c);
      Wire w;
      w.end_a = c.id + "∨";
      w.end_b = "电阻" + std::to_string(i + 1) + "∧";
      w.points = {{c.x + 10, c.y + 30}, {c.x + 30, c.y + 30}};
      experiment.wires.push_back(w);
    }
  }
  return build_experiment_text(kExperimentFile);
}

void BM_OpenExperimentFile(benchmark::State& state) {
  const std::string text = chain_text(static_cast<size_t>(state.range(0)));
  const std::string path = "/tmp/marvolant_open_bench_" + std::to_string(::getpid()) + ".aie";
  if (!write_whole_file(path, encipher_file_text(text, kExperimentFile))) {
    state.SkipWithError("cannot write the file");
    return;
  }
  size_t components = 0;
  for (auto _ : state) {
    init_global_data();
    std::string bytes, read_text;
    if (!read_whole_file(path, bytes) || !decipher_file_bytes(bytes, read_text)) {
      state.SkipWithError("cannot read the file back");
      break;
    }
    parse_experiment_text(read_text, kExperimentFile);
    components = experiment.components.size();
  }
  std::remove(path.c_str());
  state.counters["components"] = static_cast<double>(components);
  state.counters["file_MiB"] = static_cast<double>(text.size()) / (1 << 20);
}
// Up to 15 MiB: the text grows in batches of some 0.4 MiB, and the program
// opens no file over 16 MiB (a larger text is never written).
BENCHMARK(BM_OpenExperimentFile)
    ->Arg(1)
    ->Arg(4)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One resistor and, by the argument's second value, its label (0) or an
// annotation beside it (1) of about `megabytes` MiB: the label one line, the
// annotation lines of 36 characters, as they are typed. A few separators
// among them make the text escaped, as a pasted text may be.
void put_long_text(size_t megabytes, int annotation) {
  init_global_data();
  Component c;
  c.id = "电阻1";
  c.kind = "电阻";
  c.x = 100;
  c.y = 100;
  c.param1 = 10;
  c.picture = 13;
  const std::string line = annotation ? "注释的文字注释的文字注释的文字注释的文字‖注释的文字注释的文字注释的文字注释的\r\n"
                                      : "长标签长标签长标签长标签长标签长标签长标签长标签■长标签长标签";
  std::string text;
  // Its escapes lengthen it by about one byte in 40: the file stays within the largest.
  while (text.size() < (megabytes << 20) / 64 * 62) text += line;
  if (annotation) {
    Annotation a;
    a.x = 40;
    a.y = 300;
    a.text = std::move(text);
    experiment.annotations.push_back(std::move(a));
    c.label = c.id;
  } else {
    c.label = std::move(text);
  }
  experiment.components.push_back(std::move(c));
}

void BM_SaveLongText(benchmark::State& state) {
  put_long_text(static_cast<size_t>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string path = "/tmp/marvolant_save_bench_" + std::to_string(::getpid()) + ".aie";
  size_t bytes = 0;
  for (auto _ : state) {
    if (!write_experiment_file(path, kExperimentFile, build_experiment_text(kExperimentFile))) {
      state.SkipWithError("cannot write the file");
      break;
    }
    state.PauseTiming();
    std::string written;
    read_whole_file(path, written);
    bytes = written.size();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  state.counters["file_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_SaveLongText)
    ->ArgsProduct({{1, 4, 16}, {0, 1}})
    ->ArgNames({"MiB", "annotation"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_OpenLongText(benchmark::State& state) {
  put_long_text(static_cast<size_t>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string path = "/tmp/marvolant_open_long_bench_" + std::to_string(::getpid()) + ".aie";
  if (!write_experiment_file(path, kExperimentFile, build_experiment_text(kExperimentFile))) {
    state.SkipWithError("cannot write the file");
    return;
  }
  for (auto _ : state) {
    init_global_data();
    std::string text;
    const char* refusal = nullptr;
    if (!read_experiment_file(path, kExperimentFile, text, refusal)) {
      state.SkipWithError("cannot read the file back");
      break;
    }
    parse_experiment_text(text, kExperimentFile);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenLongText)
    ->ArgsProduct({{1, 4, 16}, {0, 1}})
    ->ArgNames({"MiB", "annotation"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
