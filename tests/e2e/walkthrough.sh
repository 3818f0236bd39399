#!/usr/bin/env bash
# A whole reading as a user does it, with the keyboard only, in a real X server: start the
# program, type a name, answer every page with its access keys, copy the report, close the
# frame, check that the exit screen is the only window left, close it, and see the process end.
# Usage: walkthrough.sh PROGRAM   (run inside xvfb-run; needs xdotool and xclip)
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/config" "$scratch/runtime"
# Its own empty settings and lock folders, never the user's.
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

fail() { echo "FAIL: $*" >&2; exit 1; }

# Visible top-level windows of the program, one "id width height title" line each.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $(xdotool getwindowname "$id")"
  done
}

wait_for() { # wait_for DESCRIPTION COMMAND...
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

keys() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.3; }

"$program" &
pid=$!
frame_shown() { windows | grep -q ' Chirovel v1.15$'; }
wait_for "the frame" frame_shown
frame=$(windows | awk '/ Chirovel v1.15$/ {print $1; exit}')
xdotool windowfocus --sync "$frame"
sleep 0.5

# The name box has the focus when the wizard opens.
xdotool type --delay 60 "  Ann  "
keys alt+g
for _ in $(seq 13); do keys alt+n; done

# The report page: the focus has moved on to the report box. Select it all and copy it.
keys ctrl+a ctrl+c
report=$(xclip -o -selection clipboard)
expect_line() {
  grep -qxF -- "$1" <<<"$report" || fail "the report has no line \"$1\""
}
expect_line "Chirovel Analysis"
expect_line "Name Ann"
expect_line "Hand Shapes"
expect_line "I have a Square Hand"
expect_line "Air Hand"
expect_line "Finger of  Jupiter"
expect_line "I have a short pointer finger"
expect_line "My Mount of Moon is not that pronounced"
expect_line "Location: "
expect_line "The Mercury Line is strong and without breaks"
expect_line "You will have success in life with good health."
[ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] || fail "the report has not 13 sections"

# Close the frame with its Exit button's access key: the exit screen is all that is left.
keys alt+e
exit_screen_only() {
  local list
  list=$(windows)
  [ "$(wc -l <<<"$list")" = 1 ] && grep -q ' 741 315 Chirovel v1.15$' <<<"$list"
}
wait_for "the exit screen alone" exit_screen_only
screen=$(windows | awk '{print $1}')

# Its Exit button has the focus: the space bar presses it and the program ends.
xdotool windowfocus --sync "$screen"
sleep 0.3
keys space
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for "the program to end" ended
wait "$pid" || fail "the program ended with status $?"
echo "PASS: a whole reading with the keyboard, the exit screen, and a clean end"
