#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own Qt source (the version of the host Qt,
# with Debian's patches), once, into a cache outside the source tree. Prints the install
# prefix on its last line. Later runs with the same Qt version, patches and options reuse it.
#   packaging/windows/build-qt.sh          build (or reuse) and print the prefix
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${CHIROVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chirovel}
mkdir -p "$cache"

# Debian's Qt source needs a deb-src entry for the suites the binaries come from.
ensure_deb_src() {
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/chirovel-deb-src.sources >/dev/null
    $sudo apt-get update -q >&2
  fi
}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only what the program and its tests use: no Sql, Network, DBus, Concurrent or Xml module, and
# no Direct2D platform plugin (a second copy of the Windows one).
options=(
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF
  -DCMAKE_BUILD_TYPE=Release
)
key=$(printf '%s\n' "$version" "${options[@]}" | cat - "$here/mingw-w64.cmake" | sha256sum | cut -c1-16)
prefix="$cache/qt-mingw-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

src="$cache/src-$version"
if [ ! -d "$src/qtbase" ]; then
  ensure_deb_src
  rm -rf "$src.tmp" && mkdir -p "$src.tmp"
  # apt-get source unpacks and applies Debian's patches.
  (cd "$src.tmp" && apt-get source -q "qt6-base=$version" >&2)
  mv "$src.tmp"/qt6-base-*/ "$src.tmp/qtbase"
  mv "$src.tmp" "$src"
fi

# A build that was stopped part way goes on where it stopped.
build="$cache/build-qt-mingw-$key"
mkdir -p "$build"
echo "Building Qt $version for Windows (about 45 minutes on 2 cores) in $build" >&2
[ -f "$build/build.ninja" ] || cmake -S "$src/qtbase" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$build/configure.log" 2>&1 ||
  { tail -40 "$build/configure.log" >&2; exit 1; }
# Ninja's own [done/total] lines show the progress.
cmake --build "$build" >&2
cmake --install "$build" >/dev/null
# Qt's installed files name their prefix: the stamp, not a rename, marks it finished.
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
