#!/usr/bin/env bash
# A whole reading as a user does it, with the keyboard only, in a real X server: start the
# program, open and close the About box, type a name, answer every page with its access keys,
# copy the report, read the other hand with every key typed ahead, close the frame, check that the exit screen is the only window left and
# takes the keyboard without a click, close it, and see the process end.
# Usage: walkthrough.sh PROGRAM   (run on an X server, with or without a window manager;
# needs xdotool, xclip and xprop)
. "$(dirname "$0")/prologue.sh"
program=$1
caption=$(caption_of "$program")
own_folders
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
# The browser: Qt hands web addresses to xdg-open.
record_browser

# Keys reach the window holding the keyboard in the order they are pressed: what they do is
# waited for where the walk looks at it.
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }

"$program" &
pid=$!
wait_for "the frame" shown "$caption"
frame=$(titled "$caption")
if managed; then
  # The manager maximizes the frame over the whole screen width and activates it.
  frame_maximized() {
    has_state "$frame" MAXIMIZED_VERT && has_state "$frame" MAXIMIZED_HORZ &&
      [ "$(xdotool getwindowgeometry --shell "$frame" | sed -n 's/^WIDTH=//p')" = \
        "$(xdotool getdisplaygeometry | cut -d' ' -f1)" ]
  }
  wait_for "the frame maximized" frame_maximized
  wait_for "the frame active" focus_is "$frame"
else
  # Nobody maximizes the frame on a bare X server: it takes the whole screen itself.
  frame_fills_screen() {
    [ "$(xdotool getwindowgeometry --shell "$frame" | sed -n 's/^WIDTH=//p')" = \
      "$(xdotool getdisplaygeometry | cut -d' ' -f1)" ]
  }
  wait_for "the frame over the whole screen" frame_fills_screen
  xdotool windowfocus --sync "$frame"
fi

# The About box from the Help menu is modal over the frame; Enter closes it.
keys alt+h a
about() { windows | grep -v "^$frame " | awk -v title="$caption" '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, "") } $0 == title { print id; exit }'; }
about_shown() { [ -n "$(about)" ]; }
wait_for "the About box" about_shown
about=$(about)
has_state "$about" MODAL || fail "the About box is not modal"
# It belongs to the frame, or to the program's whole group of windows.
owner=$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
leader=$(xprop -id "$frame" WM_CLIENT_LEADER | sed -n 's/.*window id # //p')
[ -n "$owner" ] && { [ "$((owner))" = "$frame" ] || [ "$owner" = "$leader" ]; } ||
  fail "the About box does not belong to the program's windows"
wait_for "the About box to take the keyboard" focus_is "$about"
keys Return
about_gone() { ! windows | grep -q "^$about "; }
wait_for "the About box to close" about_gone
if managed; then
  wait_for "the frame to take the keyboard back" focus_is "$frame"
else
  # With no manager nobody hands the focus back, as at the start.
  xdotool windowfocus --sync "$frame"
fi

# The name box has the focus when the wizard opens, and keeps it past the About box.
xdotool type --delay 60 "  Ann  "
keys alt+g
for _ in $(seq 13); do keys alt+n; done

# The report page: the focus has moved on to the report box. Select it all and copy it.
report=$(copy_when whole_report ctrl+a ctrl+c)
check_report "$report"

# The other hand, typed ahead: Alt+N thirteen times 50 ms apart, without waiting for a page to
# show. Every press counts: the report of the left hand comes.
keys alt+a
xdotool type --delay 60 "Ann"
xdotool key --clearmodifiers --delay 50 alt+g $(printf 'alt+n %.0s' $(seq 13))
report=$(copy_when whole_report ctrl+a ctrl+c)
for line in "Chirovel Analysis" "Name Ann"; do
  grep -qxF -- "$line" <<<"$report" || fail "typed ahead, the report has no line \"$line\""
done
[ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] ||
  fail "typed ahead, the second pass did not reach the report"

# Close the frame with its Exit button's access key: the exit screen is all that is left.
keys alt+e
exit_screen_only() {
  local list
  list=$(windows)
  [ "$(wc -l <<<"$list")" = 1 ] && grep -qxF "$(awk '{print $1}' <<<"$list") 741 315 $caption" <<<"$list"
}
wait_for "the exit screen alone" exit_screen_only
screen=$(windows | awk '{print $1}')
has_state "$screen" ABOVE || fail "the exit screen does not stay on top"

# It takes the keyboard without a click: its Exit button has the focus, Tab moves on to the
# forum button, Space presses it and the forum page opens.
wait_for "the exit screen to take the keyboard" focus_is "$screen"
keys Tab space
wait_for "the forum page to open from the keyboard" forum_opened
# Alt+X is its Exit button: the program ends.
keys alt+x
expect_clean_end
echo "PASS: a whole reading with the keyboard, the About box, the exit screen, and a clean end"
