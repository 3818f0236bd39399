#!/usr/bin/env bash
# Runs COMMAND under Debian's openbox, which maximizes, activates and stacks windows as a
# desktop does, on the X server of $DISPLAY.
# Usage: with-openbox.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
wm=
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$scratch"' EXIT
# Its own empty configuration and cache, never the user's.
XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" openbox --sm-disable >"$scratch/log" 2>&1 &
wm=$!
# Up once the root window names the manager's check window; polls for up to 20 seconds.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$scratch/log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not come up" >&2; exit 1; }
"$@"
