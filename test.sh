#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test
# without a display.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install_packages.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 60 -j"$(nproc)"
