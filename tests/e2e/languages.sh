#!/usr/bin/env bash
# The program in each of its translations under a window manager: started with --lang, the
# frame comes up maximized and active, closing it leaves the exit screen alone and on top, and
# closing that ends the program cleanly. Windows are closed the manager's way (Alt+F4), which
# needs no caption of any language.
# Usage: languages.sh PROGRAM LANG...   (run on an X server with a window manager; needs
# xdotool and xprop)
. "$(dirname "$0")/prologue.sh"
program=$1
shift
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

for lang in "$@"; do
  context=$lang
  # Its own empty settings and lock folders for each start.
  rm -rf "$scratch/config" "$scratch/runtime"
  mkdir -m 700 "$scratch/config" "$scratch/runtime"
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" --lang "$lang" 2>"$scratch/err" &
  pid=$!
  one_window() { [ "$(windows | wc -l)" = 1 ]; }
  wait_for "the frame" one_window
  frame=$(windows | awk '{print $1}')
  frame_ready() {
    has_state "$frame" MAXIMIZED_VERT && has_state "$frame" MAXIMIZED_HORZ &&
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]
  }
  wait_for "the frame maximized and active" frame_ready
  xdotool key --clearmodifiers alt+F4
  exit_screen() { windows | grep -q ' 741 315 ' && ! windows | grep -q "^$frame "; }
  wait_for "the exit screen alone" exit_screen
  screen=$(windows | awk '{print $1}')
  has_state "$screen" ABOVE || fail "the exit screen does not stay on top"
  screen_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$screen" ]; }
  wait_for "the exit screen active" screen_active
  xdotool key --clearmodifiers alt+F4
  expect_clean_end
  ! grep -q 'no translation' "$scratch/err" || fail "$(cat "$scratch/err")"
  echo "PASS: $lang"
done
