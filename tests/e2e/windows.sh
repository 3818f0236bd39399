# Shell helpers shared by the X11 walks; sourced, not run. The walk sets `pid` to the
# program's process and may set `context` to prefix its failure messages.

fail() { echo "FAIL: ${context:+$context: }$*" >&2; exit 1; }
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

# Polls for up to 20 seconds: a loaded machine may take its time.
wait_for() { # wait_for DESCRIPTION COMMAND...
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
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
