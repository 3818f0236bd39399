#!/usr/bin/env bash
# Runs COMMAND on an X server of its own (Xvfb, 1280 x 1024, or XVFB_SCREEN=640x480).
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
. "$(dirname "$0")/prologue.sh"
start_x_server
"$@"
