#!/usr/bin/env bash
# Chirovel as a Windows user gets it, under Wine with the real Windows platform plugin: the
# installer runs silently into a fresh Wine prefix, the installed program starts, a whole reading
# is made with the keyboard and its report copied, a second start is refused, the date is found
# in the registry, the exit screen stays on top, takes the keyboard and opens a web page through
# the shell, Alt+X ends the program with status 0, and the uninstaller leaves no program file
# behind.
# Usage: wine-walk.sh SETUP.EXE   (run on an X server with a window manager; needs wine64,
# xdotool, xclip and xprop)
set -euo pipefail
setup=$1
scratch=$(mktemp -d)
pid=
wine=/usr/lib/wine/wine64
trap 'kill "$pid" 2>/dev/null || true; WINEPREFIX="$scratch/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

. "$(dirname "$0")/windows.sh"
. "$(dirname "$0")/report.sh"
# Wine's browser would be the desktop's: Wine hands web addresses on to xdg-open.
record_browser

"$wine" wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w
"$wine" "$(winepath -w "$setup")" /S
/usr/lib/wine/wineserver -w
user=$(id -un)
installed="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Chirovel"
[ -f "$installed/chirovel.exe" ] || fail "the installer put no chirovel.exe in $installed"
[ -f "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Chirovel.lnk" ] ||
  fail "the installer made no Start-menu shortcut"
grep -q '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Chirovel\]' "$WINEPREFIX/user.reg" ||
  fail "the program is not in the user's Apps list"
folder='C:\users\'"$user"'\AppData\Local\Programs\Chirovel'
exe="$folder\\chirovel.exe"

keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.4; }
# Wine's windows carry the Unix process of the program, as native ones do.
"$wine" "$exe" &
pid=$!
frame_shown() { windows | grep -q ' Chirovel v1.15$'; }
wait_for "the frame" frame_shown
frame=$(windows | awk '/ Chirovel v1.15$/ {print $1; exit}')
frame_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]; }
wait_for "the frame active" frame_active
sleep 1

xdotool type --delay 80 "  Ann  "
keys alt+g
for _ in $(seq 13); do keys alt+n; done
keys ctrl+a ctrl+c
sleep 0.5
report=$(xclip -o -selection clipboard | tr -d '\r')
check_report "$report"

# A second start is refused with Windows' own message box, whose text Ctrl+C copies.
"$wine" "$exe" &
second=$!
refused_shown() { xdotool search --onlyvisible --pid "$second" >/dev/null 2>&1; }
wait_for "the second start's message" refused_shown
box=$(xdotool search --onlyvisible --pid "$second" | head -1)
xdotool windowactivate --sync "$box" 2>/dev/null || true
keys ctrl+c
xclip -o -selection clipboard | tr -d '\r' | grep -qF "Application is already running" ||
  fail "the second start did not say \"Application is already running\""
keys Return
second_ended() { ! kill -0 "$second" 2>/dev/null; }
wait_for "the second start to end" second_ended

# The reminder's date, under the program's name in the user's registry (asked of Wine's
# registry itself: it writes its files only now and then).
stored_date() { "$wine" reg query 'HKCU\Software\chirovel\Settings' 2>/dev/null | grep -q REG_SZ; }
stored_date || fail "no date stored under HKEY_CURRENT_USER\\Software\\chirovel\\Settings"

xdotool windowactivate --sync "$frame" 2>/dev/null || true
sleep 0.5
keys alt+e
exit_screen_only() { [ "$(windows | wc -l)" = 1 ] && ! windows | grep -q "^$frame "; }
wait_for "the exit screen alone" exit_screen_only
screen=$(windows | awk '{print $1}')
has_state "$screen" ABOVE || fail "the exit screen does not stay on top"
screen_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$screen" ]; }
wait_for "the exit screen to take the keyboard" screen_active
# Its Exit button has the focus, Tab moves on to the forum button and Space presses it: the page
# goes to the browser through Windows' shell, which Wine hands on to xdg-open.
keys Tab space
wait_for "the forum page to open through the shell" forum_opened
keys alt+x
expect_clean_end

"$wine" "$folder\\uninstall.exe" /S
/usr/lib/wine/wineserver -w
left=$(find "$installed" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "the uninstaller left $left"
stored_date || fail "the uninstaller removed the stored date"
echo "PASS: installed, a whole reading, one instance, the date in the registry, the exit screen on top, a page opened through the shell, uninstalled"
