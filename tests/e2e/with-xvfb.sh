#!/usr/bin/env bash
# Runs COMMAND on an X server of its own (Xvfb, 1280 x 1024, or XVFB_SCREEN=640x480). The server
# picks a free display number itself (-displayfd), so runs side by side never take the same one.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
server=$!
# Written once the server listens; polls for up to 30 seconds.
read -r -t 30 number <"$scratch/display" || { cat "$scratch/log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
"$@"
