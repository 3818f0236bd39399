#!/usr/bin/env bash
# Runs COMMAND with a session bus of its own and the accessibility bus started on it, as a
# desktop session has them, with its own settings and lock folders.
# Usage: with-session-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill "${DBUS_SESSION_BUS_PID:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
eval "$(dbus-launch --sh-syntax)"
# Asking for its address starts the accessibility bus before the program looks for it.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.2
done
"$@"
