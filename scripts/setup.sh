#!/usr/bin/env bash
# Installs, from Debian packages, everything the game, its tests, its tools and its content need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git
  # the program
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  # the better General MIDI soundfont the music prefers (TimGM6mb stays the fallback)
  musescore-general-soundfont-small
  fonts-roboto-unhinted
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-session-utils x11-xserver-utils openbox imagemagick strace
  # a compositing manager, to see the translucent windows under Xvfb
  xcompmgr
  # desktop integration checks
  desktop-file-utils appstream
  # the Debian package: its build, its checks, the manual page
  dpkg-dev debhelper lintian man-db
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-dev
  # content tools: speech, audio trimming and encoding; the icon's sizes drawn from its SVG
  espeak-ng sox libsox-fmt-base vorbis-tools qt6-svg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
