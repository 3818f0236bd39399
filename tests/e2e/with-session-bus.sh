#!/usr/bin/env bash
# Runs COMMAND with a session bus of its own and the accessibility bus started on it, as a
# desktop session has them, with its own settings and lock folders.
# Usage: with-session-bus.sh COMMAND [ARGUMENT...]
. "$(dirname "$0")/prologue.sh"
start_session_bus
"$@"
