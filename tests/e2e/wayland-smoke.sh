#!/usr/bin/env bash
# The program on Wayland: under Debian's weston with its headless backend it starts, stays up,
# and ends cleanly when its Exit buttons are pressed (through the accessibility bus, as no
# keyboard can be sent to a headless compositor).
# Usage: wayland-smoke.sh PROGRAM   (needs weston, qt6-wayland, dbus-x11, python3-pyatspi)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
scratch=$(mktemp -d)
chmod 700 "$scratch"
compositor=
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$scratch"' EXIT
XDG_RUNTIME_DIR="$scratch" weston --backend=headless-backend.so --socket=wayland-chirovel \
  --idle-time=0 --no-config >"$scratch/weston.log" 2>&1 &
compositor=$!
# Polls for up to 20 seconds for the compositor's socket.
for _ in $(seq 200); do
  [ -S "$scratch/wayland-chirovel" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$scratch/weston.log" >&2; echo "FAIL: weston did not start" >&2; exit 1; }
  sleep 0.1
done
[ -S "$scratch/wayland-chirovel" ] || { echo "FAIL: weston made no socket" >&2; exit 1; }
# Wayland only: no X server to fall back on.
unset DISPLAY
export WAYLAND_DISPLAY="$scratch/wayland-chirovel" QT_QPA_PLATFORM=wayland
"$here/with-session-bus.sh" "$here/atspi_walk.py" --smoke "$program"
