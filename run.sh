#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
# Arguments go to the program (an *.aie experiment or an *.aip hand drawing);
# a relative file path is taken from the folder run.sh was called in.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$here"
  source tools/install_packages.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build
)
exec "$here/build/app/marvolant" "$@"
