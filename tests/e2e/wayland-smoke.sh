#!/usr/bin/env bash
# The program on Wayland: under Debian's weston with its headless backend it starts, stays up,
# and ends cleanly when its Exit buttons are pressed (through the accessibility bus, as no
# keyboard can be sent to a headless compositor).
# Usage: wayland-smoke.sh PROGRAM   (needs weston, qt6-wayland, dbus-x11, python3-pyatspi)
. "$(dirname "$0")/prologue.sh"
program=$1
start_wayland_compositor
start_session_bus
"$e2e_dir/atspi_walk.py" --smoke "$program"
