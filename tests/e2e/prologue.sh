# shellcheck shell=bash
# What every walk under tests/e2e begins with; sourced, not run. It gives the walk a scratch
# folder removed at the end, the program's process in `pid` (killed at the end if still there),
# the program's caption from the build, the X server, window manager and session bus a walk
# runs on, and the waits and window probes the walks share. A walk may set `context` to prefix
# its failure messages, and add its own clean-up with `at_end`.
set -euo pipefail

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
pid=
end_steps=()
# Runs COMMAND (a string) when the walk ends, before the scratch folder goes; the latest first.
at_end() { end_steps=("$1" "${end_steps[@]}"); }
run_end_steps() {
  # A step that finds its process gone already fails, and must not end the walk with a failure.
  set +e
  local step
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  for step in "${end_steps[@]}"; do eval "$step" 2>/dev/null; done
  rm -rf "$scratch"
}
trap run_end_steps EXIT

fail() { echo "FAIL: ${context:+$context: }$*" >&2; exit 1; }

# How long anything is waited for, in seconds. Every wait ends once its condition holds, so only
# a hang reaches this: on a loaded machine, and under Wine, a start alone can take many seconds.
patience=${E2E_PATIENCE:-120}

wait_for() { # wait_for DESCRIPTION COMMAND...: polls COMMAND until it succeeds
  local what=$1 end=$((SECONDS + patience))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "timed out after ${patience} s waiting for $what"
    sleep 0.1
  done
}

# The program's own settings and lock folders in the scratch folder, never the user's.
own_folders() {
  mkdir -m 700 "$scratch/config" "$scratch/runtime"
  export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
}

# The caption of the program's frame and About box, "<name> v<version>": given by the build in
# CHIROVEL_CAPTION, or asked of a Linux program with --version, which needs no display.
caption_of() { # caption_of PROGRAM
  if [ -n "${CHIROVEL_CAPTION:-}" ]; then
    echo "$CHIROVEL_CAPTION"
  else
    "$1" --version | awk 'NF >= 2 { print $1 " v" $NF; exit }'
  fi
}

# --- The display a walk runs on -------------------------------------------------------------

# An X server of the walk's own (1280 x 1024, or XVFB_SCREEN=640x480), on a display number the
# server picks (-displayfd), so that runs side by side never take the same one.
start_x_server() {
  local number
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
  at_end "kill $!"
  # Written once the server listens.
  read -r -t "$patience" number <"$scratch/display" ||
    { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
}

# A window manager is up when the root window names the manager's check window.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Debian's openbox, which maximizes, activates and stacks windows as a desktop does, with its
# own empty configuration and cache, never the user's.
start_window_manager() {
  mkdir -p "$scratch/openbox"
  XDG_CONFIG_HOME="$scratch/openbox" XDG_CACHE_HOME="$scratch/openbox" openbox --sm-disable \
    >"$scratch/openbox.log" 2>&1 &
  local wm=$!
  at_end "kill $wm"
  wm_up() {
    managed && return 0
    kill -0 "$wm" 2>/dev/null || { cat "$scratch/openbox.log" >&2; fail "openbox did not start"; }
    return 1
  }
  wait_for "openbox" wm_up
}

# A session bus of the walk's own with the accessibility bus started on it, as a desktop session
# has them, and the program's own folders.
start_session_bus() {
  own_folders
  eval "$(dbus-launch --sh-syntax)"
  at_end "kill ${DBUS_SESSION_BUS_PID:-}"
  # Asking for its address starts the accessibility bus before the program looks for it.
  a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1
  }
  wait_for "the accessibility bus" a11y_bus
}

# Debian's weston with its headless backend, and the walk on Wayland only: no X server to fall
# back on.
start_wayland_compositor() {
  mkdir -m 700 "$scratch/wayland"
  XDG_RUNTIME_DIR="$scratch/wayland" weston --backend=headless-backend.so \
    --socket=wayland-chirovel --idle-time=0 --no-config >"$scratch/weston.log" 2>&1 &
  local compositor=$!
  at_end "kill $compositor"
  socket_made() {
    [ -S "$scratch/wayland/wayland-chirovel" ] && return 0
    kill -0 "$compositor" 2>/dev/null || { cat "$scratch/weston.log" >&2; fail "weston did not start"; }
    return 1
  }
  wait_for "weston's socket" socket_made
  unset DISPLAY
  export WAYLAND_DISPLAY="$scratch/wayland/wayland-chirovel" QT_QPA_PLATFORM=wayland
}

# --- The program's windows on X11 -----------------------------------------------------------

has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }

# Visible top-level windows of the program, one "id width height title" line each.
windows() {
  local id WIDTH HEIGHT geometry
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    # A window that closes meanwhile is no longer listed.
    geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
    eval "$geometry"
    echo "$id $WIDTH $HEIGHT $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# The first visible window of the program titled exactly TITLE, and whether one shows.
titled() { windows | awk -v title="$1" '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, "") } $0 == title { print id; exit }'; }
shown() { [ -n "$(titled "$1")" ]; }
gone() { [ -z "$(titled "$1")" ]; }
# The window holding the keyboard: the active one under a manager, else the X focus.
focused() {
  if managed; then xdotool getactivewindow 2>/dev/null; else xdotool getwindowfocus 2>/dev/null; fi
}
focus_is() { [ "$(focused)" = "$1" ]; }

# What KEYS copy in the window holding the keyboard, once the clipboard holds it (emptied first,
# so that an earlier copy is never taken for it).
copy() { # copy KEY...
  # xclip stays on as the clipboard's owner: never with the caller's output.
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  xdotool key --clearmodifiers --delay 60 "$@"
  copied_something() { [ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]; }
  wait_for "the copied text" copied_something
  xclip -o -selection clipboard | tr -d '\r'
}

# The same, for keys that select and copy whatever has the keyboard (Ctrl+A Ctrl+C): pressed
# again until what they copy passes CHECK, a command given the text. Keys typed ahead reach the
# window in order, but it may still be catching up with them when the first copy is made.
copy_when() { # copy_when CHECK KEY...
  local check=$1 end=$((SECONDS + patience)) text=
  shift
  while :; do
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --clearmodifiers --delay 60 "$@"
    for _ in $(seq 20); do
      text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || text=
      [ -n "$text" ] && break
      sleep 0.1
    done
    if [ -n "$text" ] && "$check" "$text"; then
      printf '%s\n' "$text"
      return 0
    fi
    [ "$SECONDS" -lt "$end" ] || fail "timed out after ${patience} s waiting to copy; copied \"$text\""
  done
}
# A report whose every page is answered: its thirteen sections are there.
whole_report() { [ "$(grep -cxF 'You Chose: ' <<<"$1")" = 13 ]; }

# The report of a reading, as copied from the report box.
check_report() { # check_report TEXT [ANSWER...]: the answers, lines of the report, default to
  # those of a reading made with the options selected at start
  local report=$1 line
  shift
  [ $# -gt 0 ] || set -- "I have a Square Hand" "Air Hand" "I have a short pointer finger" \
    "My Mount of Moon is not that pronounced"
  for line in "Chirovel Analysis" "Name Ann" "Hand Shapes" "Finger of  Jupiter" "Location: " \
    "The Mercury Line is strong and without breaks" \
    "You will have success in life with good health." "$@"; do
    grep -qxF -- "$line" <<<"$report" || fail "the report has no line \"$line\""
  done
  [ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] || fail "the report has not 13 sections"
}

# Waits for the program to end and fails unless it ended with status 0.
expect_clean_end() {
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for "the program to end" ended
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# Puts first on the path an xdg-open that only writes each address it is given down, in
# $scratch/opened.
record_browser() {
  mkdir -p "$scratch/bin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$scratch" >"$scratch/bin/xdg-open"
  chmod +x "$scratch/bin/xdg-open"
  export PATH="$scratch/bin:$PATH"
}

# The forum page's address has reached that xdg-open.
forum_opened() { grep -qxF 'http://www.starloomsoftwares.com/chirovel/ssd.php?page=home-page' "$scratch/opened" 2>/dev/null; }
