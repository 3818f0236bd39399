#!/usr/bin/env bash
# Chirovel's two set-up commands:
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test headless (plain and
#                   under AddressSanitizer + UndefinedBehaviorSanitizer, then built for Windows
#                   under Wine)
#   ./dev.sh windows  install what is missing, cross-build for Windows (Qt for MinGW is built
#                   once into ~/.cache/chirovel), make the installer
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  fonts-dejavu-core fonts-noto-core
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libbenchmark-dev hyperfine
  libgif-dev
  desktop-file-utils appstream dpkg-dev lintian
  xvfb xauth xdotool xclip x11-utils
  openbox weston qt6-wayland dbus-x11 at-spi2-core python3-pyatspi
  poppler-utils unzip
)

# What the Windows build adds: the cross compiler, Wine to run what it builds with its own fonts
# (Qt's system font "MS Shell Dlg" is then Tahoma as on Windows, not a serif), NSIS for the
# installer, and dpkg-dev for Qt's source.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-wine nsis dpkg-dev
)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# How long each phase of a run took, printed when the run ends, whether it passed or not.
phase_names=()
phase_starts=()
phase() {
  phase_names+=("$1")
  phase_starts+=("$(date +%s)")
  echo "== $1" >&2
}
phase_report() {
  local status=$? now i end
  [ ${#phase_names[@]} -eq 0 ] && return
  now=$(date +%s)
  echo >&2
  echo "Phase times:" >&2
  for i in "${!phase_names[@]}"; do
    end=${phase_starts[$((i + 1))]:-$now}
    printf '  %-48s %4d min %02d s\n' "${phase_names[$i]}" $(((end - phase_starts[i]) / 60)) \
      $(((end - phase_starts[i]) % 60)) >&2
  done
  printf '  %-48s %4d min %02d s%s\n' "whole run" $(((now - phase_starts[0]) / 60)) \
    $(((now - phase_starts[0]) % 60)) "$([ "$status" -eq 0 ] || echo ", failed")" >&2
}

# Builds with a preset: default for the program alone, dev with the benchmarks and the
# picture programs too.
build() {
  cmake --preset "$1"
  cmake --build --preset "$1"
}

# Cross-builds the program and its tests for Windows.
build_windows() {
  CHIROVEL_QT_MINGW=$(packaging/windows/build-qt.sh | tail -n 1)
  export CHIROVEL_QT_MINGW
  cmake --preset windows
  cmake --build --preset windows
}

case "${1:-}" in
run)
  install_missing "${packages[@]}"
  build default
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built build/chirovel, but there is no display here to show it on."
    echo "Start it from a desktop session with: $(pwd)/build/chirovel"
    exit 0
  fi
  exec ./build/chirovel
  ;;
test)
  trap phase_report EXIT
  phase "install missing packages"
  install_missing "${packages[@]}" "${windows_packages[@]}"
  # Every C++ source as .clang-format lays it out; a difference fails the run.
  phase "check the format"
  tools/check-format.sh
  phase "build"
  build dev
  phase "tests"
  ctest --preset dev
  # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
  phase "build under ASan and UBSan"
  cmake --preset asan
  cmake --build --preset asan
  phase "tests under ASan and UBSan"
  ctest --preset asan
  # The program built for Windows: its tests under Wine, then its installer made and walked
  # through. The first run builds Qt for Windows (about 40 minutes on 2 cores).
  phase "Qt for Windows (built once, then reused)"
  CHIROVEL_QT_MINGW=$(packaging/windows/build-qt.sh | tail -n 1)
  export CHIROVEL_QT_MINGW
  phase "build for Windows"
  cmake --preset windows
  cmake --build --preset windows
  phase "tests and installer under Wine"
  ctest --preset windows
  ;;
windows)
  install_missing "${packages[@]}" "${windows_packages[@]}"
  build_windows
  packaging/windows/make-installer.sh build-windows "$(sed -n 's/^project(Chirovel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
  ;;
*)
  echo "usage: $0 run|test|windows" >&2
  exit 2
  ;;
esac
