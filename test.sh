#!/usr/bin/env bash
# Installs what is missing, builds everything into build/, fuzzes the file
# reader for a minute and runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install_packages.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
# The file reader under ASan and UBSan: a finding fails the run.
fuzz/run_fuzzer.sh 60
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 60 -j"$(nproc)"
