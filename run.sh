#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
# Arguments go to the program (an *.aie experiment or an *.aip hand drawing).
set -euo pipefail
cd "$(dirname "$0")"
source tools/install_packages.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
exec build/app/marvolant "$@"
