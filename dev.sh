#!/usr/bin/env bash
# Chirovel's two set-up commands:
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test headless (plain and
#                   under AddressSanitizer + UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-dejavu-core fonts-noto-core
  qt6-l10n-tools qt6-translations-l10n
  libbenchmark-dev hyperfine
  libgif-dev
  desktop-file-utils appstream dpkg-dev lintian
  xvfb xauth xdotool xclip x11-utils
  openbox weston qt6-wayland dbus-x11 at-spi2-core python3-pyatspi
  poppler-utils unzip
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset default
  cmake --build --preset default
}

case "${1:-}" in
run)
  install_missing
  build
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built build/chirovel, but there is no display here to show it on."
    echo "Start it from a desktop session with: $(pwd)/build/chirovel"
    exit 0
  fi
  exec ./build/chirovel
  ;;
test)
  install_missing
  # Every C++ source as .clang-format lays it out; a difference fails the run.
  tools/check-format.sh
  build
  ctest --preset default
  # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
  cmake --preset asan
  cmake --build --preset asan
  ctest --preset asan
  ;;
*)
  echo "usage: $0 run|test" >&2
  exit 2
  ;;
esac
