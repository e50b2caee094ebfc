#!/usr/bin/env bash
# Builds the file fuzzers (clang, ASan and UBSan) into build-fuzz/ and runs
# them on their corpus for the given seconds in all (60 unless told): the
# reader alone (file_read_fuzzer) a third of the time, the whole entry
# (file_fuzzer: read, solve, draw, diagram) the rest. Exits non-zero when the
# build fails or a fuzzer finds anything; ./test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
read_seconds=$((seconds / 3))
whole_seconds=$((seconds - read_seconds))

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DMARVOLANT_GUI=OFF \
  -DMARVOLANT_BENCH=OFF -DMARVOLANT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target file_fuzzer file_read_fuzzer

cd build-fuzz
# New inputs of this run only; the committed corpus is read, never written.
rm -rf fuzz_work fuzz_read_work findings
mkdir -p fuzz_work fuzz_read_work findings

# run FUZZER SECONDS MAX_LEN WORK_DIR LOG: inputs may grow to MAX_LEN bytes at
# once (-len_control=0), so large circuits are reached within the run.
run() {
  local fuzzer=$1 seconds=$2 max_len=$3 work=$4 log=$5
  echo "$fuzzer: ${seconds} s on files/fuzz/corpus (log in build-fuzz/$log)"
  if ! "./files/fuzz/$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -len_control=0 -timeout=25 \
      -dict=../files/fuzz/file_fuzzer.dict -artifact_prefix=findings/ -print_final_stats=1 \
      "$work" ../files/fuzz/corpus >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "$fuzzer found a fault; its input is in build-fuzz/findings/ (see files/fuzz/README.md)" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log" || true
}
run file_read_fuzzer "$read_seconds" 65536 fuzz_read_work fuzz_read.log
run file_fuzzer "$whole_seconds" 32768 fuzz_work fuzz.log
