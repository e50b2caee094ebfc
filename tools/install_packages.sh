#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test packages a Debian 12
# machine is missing. Sourced by run.sh and test.sh. A user who is not root
# and has no sudo is told what is missing and the command to run as root.
packages=(build-essential cmake ninja-build ccache qt6-base-dev qt6-svg-dev qt6-multimedia-dev
          libjpeg62-turbo-dev libssl-dev libgtest-dev libbenchmark-dev fonts-wqy-zenhei
          fonts-liberation xvfb xauth qt6-translations-l10n locales clang-14 libclang-rt-14-dev
          desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      # Without sudo only root can install them: say what is missing and stop.
      {
        echo "These packages are missing: ${missing[*]}"
        echo "Install them as root (there is no sudo here), then run this again:"
        echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'"
      } >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
