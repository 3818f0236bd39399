#!/bin/sh
# Brings the translation files up to date with the program's texts: new texts come in
# unfinished, texts no longer in the program go, finished translations stay.
# Run from anywhere; give language codes to update only those files (default: all).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
languages=${*:-es de hi}
for lang in $languages; do
    "$lupdate" -silent -no-obsolete -locations relative -extensions cpp,h \
        -source-language en -target-language "$lang" \
        content wizard shell ui tools/drawpictures -ts "translations/chirovel_$lang.ts"
done
