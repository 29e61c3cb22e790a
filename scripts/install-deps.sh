#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, skipping those already
# present so that a second run costs a few milliseconds. Needs root (or sudo) only when something
# is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format git
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgstreamer1.0-dev libxcb1-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64
  xvfb xauth xdotool xclip x11-utils imagemagick python3 openbox pulseaudio pulseaudio-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
