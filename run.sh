#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
# Arguments go to the program (an *.aie experiment or an *.aip hand drawing);
# a relative file path is taken from the folder run.sh was called in.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# The program opens windows: without a display it cannot start, so say so
# before installing or building anything.
case "${QT_QPA_PLATFORM:-}" in
  offscreen* | minimal* | vnc* | eglfs* | linuxfb* | vkkhrdisplay*) ;;
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "run.sh: there is no display to open the program's windows on (neither DISPLAY nor" \
        "WAYLAND_DISPLAY is set). Run it in a desktop session, or over ssh -X." >&2
      exit 1
    fi
    ;;
esac
(
  cd "$here"
  source tools/install_packages.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build --target marvolant
)
exec "$here/build/app/marvolant" "$@"
