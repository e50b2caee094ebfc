#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test
# without a display.
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build ccache qt6-base-dev qt6-svg-dev qt6-multimedia-dev
          libjpeg62-turbo-dev libssl-dev libgtest-dev libbenchmark-dev fonts-wqy-zenhei
          fonts-liberation xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
