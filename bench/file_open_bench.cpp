// Time to open an experiment file of a given size: reading the file,
// deciphering it and reading its records into the experiment's lists (the
// solve after it depends on the circuit and is timed by solver_bench). The
// files hold resistors in a chain, each with its wire of two bends, about
// 190 bytes per pair; the largest circuit anyone draws is a few hundred
// components, some tens of kilobytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/model.h"
#include "base/gbk.h"
#include "files/experiment_text.h"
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
BENCHMARK(BM_OpenExperimentFile)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
