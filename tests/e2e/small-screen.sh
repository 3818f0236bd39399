#!/usr/bin/env bash
# On a screen smaller than the windows were drawn for (640 x 480), under a window manager: the
# frame comes up maximized, and the exit screen, 741 pixels wide as drawn, fits on the screen
# with its frame and close box; closed the manager's way, the program ends cleanly.
# Usage: small-screen.sh PROGRAM   (run on a 640 x 480 X server with a window manager; needs
# xdotool and xprop)
. "$(dirname "$0")/prologue.sh"
program=$1
own_folders
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# The window's frame, its decorations included, lies on the screen.
on_screen() { # on_screen WINDOW
  local extents left right top bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  # xwininfo, not xdotool: xdotool counts a framed window's offset in its frame twice.
  local info X Y WIDTH HEIGHT
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
  [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
    [ $((X + WIDTH + right)) -le "$screen_width" ] && [ $((Y + HEIGHT + bottom)) -le "$screen_height" ]
}

"$program" &
pid=$!
one_window() { [ "$(windows | wc -l)" = 1 ]; }
wait_for "the frame" one_window
frame=$(windows | awk '{print $1}')
frame_ready() {
  has_state "$frame" MAXIMIZED_VERT && has_state "$frame" MAXIMIZED_HORZ &&
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]
}
wait_for "the frame maximized and active" frame_ready
on_screen "$frame" || fail "the frame runs off the screen: $(xwininfo -id "$frame" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
xdotool key --clearmodifiers alt+F4
exit_screen() { one_window && ! windows | grep -q "^$frame "; }
wait_for "the exit screen alone" exit_screen
screen=$(windows | awk '{print $1}')
screen_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$screen" ]; }
wait_for "the exit screen active" screen_active
# The manager frames it and then reports the frame's size: until then it is not yet placed.
framed() { [ -n "$(xprop -id "$screen" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')" ]; }
wait_for "the manager to frame the exit screen" framed
on_screen "$screen" ||
  fail "the exit screen runs off the ${screen_width} x ${screen_height} screen: $(xwininfo -id "$screen" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ') $(xprop -id "$screen" _NET_FRAME_EXTENTS)"
xdotool key --clearmodifiers alt+F4
expect_clean_end
echo "PASS: the frame and the exit screen fit a ${screen_width} x ${screen_height} screen"
