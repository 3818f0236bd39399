#!/bin/sh
# Makes the .deb of a build and holds it to Debian's own checker: any error or warning fails.
#   check-package.sh CPACK CPackConfig.cmake OUTPUT-FOLDER
set -eu
cpack=$1
config=$2
out=$3
rm -rf "$out"
"$cpack" --config "$config" -B "$out" -G DEB
lintian --fail-on error,warning --tag-display-limit 0 --info "$out"/*.deb
