#!/usr/bin/env bash
# Makes chirovel-<version>-setup.exe from a Windows build: installs the build into a staging
# folder, lists exactly what is there for the installer and its uninstaller, and runs makensis.
#   packaging/windows/make-installer.sh BUILD_DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$2
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
x86_64-w64-mingw32-strip --strip-unneeded $(find "$stage" -name '*.exe' -o -name '*.dll')

# What the installer writes, folder by folder, and what the uninstaller removes: the same list,
# so nothing is left behind and nothing else is touched.
files=$build/installer-files.nsh
unfiles=$build/installer-unfiles.nsh
: >"$files"
: >"$unfiles"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
  rel=${dir#.}
  rel=${rel#/}
  win=${rel//\//\\}
  printf 'SetOutPath "$INSTDIR%s"\n' "${win:+\\$win}" >>"$files"
  (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
    f=${f#./}
    printf 'File "%s"\n' "$stage/${rel:+$rel/}$f" >>"$files"
    printf 'Delete "$INSTDIR\\%s"\n' "${win:+$win\\}$f" >>"$unfiles"
  done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  dir=${dir#./}
  printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}" >>"$unfiles"
done
printf 'SetOutPath "$INSTDIR"\n' >>"$files"

size_kb=$(du -sk "$stage" | cut -f1)
out=$build/chirovel-$version-setup.exe
makensis -V2 -DVERSION="$version" -DOUTFILE="$out" -DFILES="$files" -DUNFILES="$unfiles" \
  -DICON="$here/chirovel.ico" -DSIZE_KB="$size_kb" "$here/chirovel.nsi"
echo "$out"
