#!/usr/bin/env bash
# Builds the file fuzzer (clang, ASan and UBSan) into build-fuzz/ and runs it on
# its corpus for the given seconds (60 unless told). Exits non-zero when the
# build fails or the fuzzer finds anything; ./test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DMARVOLANT_GUI=OFF \
  -DMARVOLANT_BENCH=OFF -DMARVOLANT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target file_fuzzer

cd build-fuzz
# New inputs of this run only; the committed corpus is read, never written.
rm -rf fuzz_work findings
mkdir -p fuzz_work findings
echo "file_fuzzer: ${seconds} s on fuzz/corpus (log in build-fuzz/fuzz.log)"
if ! ./fuzz/file_fuzzer -max_total_time="$seconds" -max_len=8192 -timeout=25 \
    -dict=../fuzz/file_fuzzer.dict -artifact_prefix=findings/ -print_final_stats=1 \
    fuzz_work ../fuzz/corpus >fuzz.log 2>&1; then
  tail -n 80 fuzz.log
  echo "file_fuzzer found a fault; its input is in build-fuzz/findings/ (see fuzz/README.md)" >&2
  exit 1
fi
grep -E '^#[0-9]+[[:space:]]+DONE' fuzz.log || true
