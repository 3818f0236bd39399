#!/usr/bin/env bash
# Runs COMMAND under Debian's openbox, which maximizes, activates and stacks windows as a
# desktop does, on the X server of $DISPLAY.
# Usage: with-openbox.sh COMMAND [ARGUMENT...]
. "$(dirname "$0")/prologue.sh"
start_window_manager
"$@"
