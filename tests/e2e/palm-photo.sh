#!/usr/bin/env bash
# A photo of the palm as a user meets it under a window manager, with the keyboard: open it
# with Ctrl+O in the file dialog, mark its twelve points with the arrow keys and Enter, answer
# the wizard, and find the proposed answers in the report. Screenshots of the panel on pages
# 1, 3 and 6 go to $PALM_SHOTS when it names a folder.
# Usage: palm-photo.sh PROGRAM FIXTURE   (on an X server with a window manager; FIXTURE is the
# palmphotofixture program; needs xdotool, xclip, xprop, and xwd with convert for the shots)
. "$(dirname "$0")/prologue.sh"
program=$1
fixture=$2
caption=$(caption_of "$program")
own_folders
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

photo="$scratch/palm.png"
QT_QPA_PLATFORM=offscreen "$fixture" "$photo" >"$scratch/points" 2>/dev/null ||
  fail "the photo could not be made"

# Keys reach the window holding the keyboard in the order they are pressed.
keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
shot() { # shot NAME: the frame as it is, when shots are asked for
  [ -n "${PALM_SHOTS:-}" ] || return 0
  # Only a picture for the eye: what the keys before it drew has had a moment to show.
  sleep 0.5
  xwd -silent -id "$frame" | convert xwd:- "$PALM_SHOTS/$1.png"
}

"$program" &
pid=$!
wait_for "the frame" shown "$caption"
frame=$(titled "$caption")
wait_for "the frame active" focus_is "$frame"

# The name, then Ctrl+O: the file dialog takes a path typed whole.
xdotool type --delay 40 "Ann"
keys ctrl+o
wait_for "the open dialog" shown "Open Palm Photo"
dialog=$(titled "Open Palm Photo")
wait_for "the open dialog to take the keyboard" focus_is "$dialog"
xdotool type --delay 20 "$photo"
keys Return
wait_for "the open dialog to close" gone "Open Palm Photo"
wait_for "the frame active again" focus_is "$frame"
shot palm-page-0

# The photo has the keyboard: 1 shows it at one screen pixel per photo pixel, the cross starts
# at its centre, an arrow moves it 3 pixels, with Shift 30; Enter places the point asked for.
keys 1
x=0
y=0
while read -r dx dy; do
  moves=()
  step() { # step DELTA LESS MORE
    local d=$1 n
    for n in $(seq $((${d#-} / 30))); do moves+=("shift+$([ "$d" -lt 0 ] && echo "$2" || echo "$3")"); done
    for n in $(seq $(((${d#-} % 30) / 3))); do moves+=("$([ "$d" -lt 0 ] && echo "$2" || echo "$3")"); done
  }
  step $((dx - x)) Left Right
  step $((dy - y)) Up Down
  [ ${#moves[@]} -eq 0 ] || keys "${moves[@]}"
  keys Return
  x=$dx
  y=$dy
done <"$scratch/points"

# F6 takes the keyboard back to the wizard, where the access keys answer again.
keys F6
keys alt+g
shot palm-page-1
keys alt+n alt+n
shot palm-page-3
keys alt+n alt+n alt+n
shot palm-page-6
for _ in $(seq 8); do keys alt+n; done
report=$(copy_when whole_report ctrl+a ctrl+c)
# What the photo proposed where the pages start otherwise.
for line in "I have an Oblong Hand" "I have Short Fingers" "I have a large pointer finger" \
  "I have a low set little finger" "My middle finger is short"; do
  grep -qxF -- "$line" <<<"$report" || fail "the report has no line \"$line\""
done
[ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] || fail "the report has not 13 sections"
kill "$pid"
echo "PASS: a photo opened, its points marked with the keyboard, its answers in the report"
