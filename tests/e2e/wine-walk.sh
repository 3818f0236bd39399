#!/usr/bin/env bash
# Chirovel as a Windows user gets it, under Wine with the real Windows platform plugin: the
# installer runs silently into a fresh Wine prefix, the installed program starts with the update
# question on two lines, a whole reading is made with the keyboard and its report copied, saved
# through Windows' own save dialog and printed into a PDF file without a printer, a second start
# is refused, the installer and the uninstaller leave a running Chirovel alone, the date is found
# in the registry, the exit screen stays on top, takes the keyboard and opens a web page through
# the shell, Alt+X ends the program with status 0, and the uninstaller leaves no program file
# and no lock behind. The reading is made from a photo of a palm opened through Windows' open
# dialog and marked by keyboard: its proposed answers are in the report. Uninstalling is done with
# the command the Apps list names for a quiet uninstall, as a package manager runs it.
# Usage: wine-walk.sh SETUP.EXE   (run on an X server with a window manager; needs wine64,
# xdotool, xclip and xprop; CHIROVEL_CAPTION names the program's frame, "Chirovel v<version>")
. "$(dirname "$0")/prologue.sh"
setup=$1
caption=${CHIROVEL_CAPTION:-Chirovel v$(basename "$setup" | sed -n 's/^chirovel-\(.*\)-setup\.exe$/\1/p')}
wine=/usr/lib/wine/wine64
at_end 'WINEPREFIX="$scratch/prefix" /usr/lib/wine/wineserver -k 2>/dev/null'
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
# Wine links the prefix's Documents to the home folder and writes its menu entries there: a home
# of the walk's own, so a reading saved by an earlier run never asks to be replaced and nothing is
# left in the user's.
export HOME="$scratch/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR
mkdir -p "$HOME"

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
documents=$(readlink -f "$WINEPREFIX/drive_c/users/$user/Documents")
case $documents in "$scratch"/*) ;; *) fail "the prefix's Documents is $documents, outside the walk's folder" ;; esac
# A reminder last shown long ago ("1/1/2020", as the program stores it): the update question
# comes at the start.
"$wine" reg add 'HKCU\Software\chirovel\Settings' /v Gxudwlrq /t REG_SZ /d 42425353 /f >/dev/null
# Everything installed, as a fingerprint: what a refused install or uninstall must leave as is.
installed_tree() { (cd "$installed" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# Under Wine a window takes keys a moment after X reports it active: the pause after each batch
# only paces the keys and proves nothing, as every result is waited for where the walk looks at it.
keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.4; }
take_keyboard() { # take_keyboard WINDOW DESCRIPTION
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  wait_for "$2 to take the keyboard" focus_is "$1"
}
# The command the Apps list runs for a quiet uninstall, as the installer wrote it in the user's
# registry, run as Windows starts a command line: the program in quotes, then its arguments.
quiet_uninstall() {
  local command program
  command=$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chirovel' \
    /v QuietUninstallString | tr -d '\r' | sed -n 's/^ *QuietUninstallString *REG_SZ *//p') ||
    fail "the Apps list names no quiet uninstall command"
  [ "${command:0:1}" = '"' ] || fail "the quiet uninstall command does not start with its program in quotes: $command"
  program=${command:1}
  program=${program%%\"*}
  local -a arguments
  read -ra arguments <<<"${command:$((${#program} + 2))}"
  "$wine" "$program" "${arguments[@]}"
}
# Wine's windows carry the Unix process of the program, as native ones do.
"$wine" "$exe" &
pid=$!
# The question's two sentences on two lines: Windows' message box copies its text with Ctrl+C.
wait_for "the update question" shown Chirovel
question=$(titled Chirovel)
take_keyboard "$question" "the update question"
copied=$(copy ctrl+c)
grep -qx "There maybe an update to this software available" <<<"$copied" &&
  grep -qx "Do you want to check for an update?" <<<"$copied" ||
  fail "the update question is not on two lines: $copied"
keys Escape
wait_for "the update question to close" gone Chirovel
wait_for "the frame" shown "$caption"
frame=$(titled "$caption")
wait_for "the frame active" focus_is "$frame"
sleep 1 # the same pacing, before the first keys the frame takes

xdotool type --delay 80 "  Ann  "

# A photo of a palm, opened through Windows' own open dialog (the path typed into its name box)
# and marked by keyboard alone. The photo shows whole, centred, and the cross starts at its
# centre; each arrow key moves it 3 screen pixels, 30 with Shift. The twelve points below are
# where the photo's hand has them when it shows 526 pixels wide, as it does beside the wizard on
# this screen, in screen pixels from the centre: all multiples of 3, so the keys reach them
# exactly. At another width the points are marked on a hand scaled about the centre, and the
# measures, all ratios, are the same.
cp "$(dirname "$0")/palm.jpg" "$scratch/palm.jpg"
keys ctrl+o
wait_for "the open dialog" shown "Open Palm Photo"
take_keyboard "$(titled "Open Palm Photo")" "the open dialog"
xdotool type --delay 40 "$(winepath -w "$scratch/palm.jpg")"
keys Return
wait_for "the open dialog to close" gone "Open Palm Photo"
# The photo, opened, has the keyboard within the frame.
take_keyboard "$frame" "the frame after opening the photo"
cross_x=0 cross_y=0
mark() { # mark X Y: the cross to (X, Y), then Enter places the point asked for there
  local dx=$(($1 - cross_x)) dy=$(($2 - cross_y)) presses=()
  while [ "$dx" -le -30 ]; do presses+=(shift+Left) dx=$((dx + 30)); done
  while [ "$dx" -ge 30 ]; do presses+=(shift+Right) dx=$((dx - 30)); done
  while [ "$dx" -lt 0 ]; do presses+=(Left) dx=$((dx + 3)); done
  while [ "$dx" -gt 0 ]; do presses+=(Right) dx=$((dx - 3)); done
  while [ "$dy" -le -30 ]; do presses+=(shift+Up) dy=$((dy + 30)); done
  while [ "$dy" -ge 30 ]; do presses+=(shift+Down) dy=$((dy - 30)); done
  while [ "$dy" -lt 0 ]; do presses+=(Up) dy=$((dy + 3)); done
  while [ "$dy" -gt 0 ]; do presses+=(Down) dy=$((dy - 3)); done
  keys "${presses[@]}" Return
  cross_x=$1 cross_y=$2
}
# Tips: index, middle, ring, little; bases the same; the ring finger's top joint; the wrist; the
# palm's two edges. The index finger comes out 1.23 × the ring finger, which no adult hand has:
# the photo proposes nothing, and every page keeps its own first option.
mark -24 -69
mark -9 -75
mark 9 -60
mark 24 -39
mark -24 -21
mark -9 -21
mark 9 -21
mark 24 -3
mark 9 -48
mark -9 69
mark -33 -12
mark 33 -12
# The wizard's access keys work once the keyboard is back in it: Tab goes from the photo past
# Undo, Clear Points and Exit to the name box.
keys Tab Tab Tab Tab
name=$(copy ctrl+a ctrl+c)
grep -qx ' *Ann *' <<<"$name" || fail "Tab from the photo did not reach the name box: \"$name\""
keys alt+g
for _ in $(seq 13); do keys alt+n; done
report=$(copy_when whole_report ctrl+a ctrl+c)
# An impossible hand proposes nothing: the pages' own first options, the hand type from them.
check_report "$report" "I have a Square Hand" "I have Long Fingers" "Air Hand" \
  "I have a short pointer finger" "My ring finger is longer than the index finger" \
  "I have a long little finger" "I have a long middle finger" "My Mount of Moon is not that pronounced"

# With a photo open, Save first asks whether the photo goes with the reading: Yes.
answer_photo_question() { # answer_photo_question KEY
  wait_for "the question whether to keep the photo" shown "Chirovel"
  local box
  box=$(titled "Chirovel")
  take_keyboard "$box" "the question whether to keep the photo"
  local asked
  asked=$(copy ctrl+c)
  grep -qF "Keep the photo of your palm" <<<"$asked" ||
    fail "the question whether to keep the photo says \"$asked\""
  keys "$1"
  question_gone() { ! windows | grep -q "^$box "; }
  wait_for "the question to close" question_gone
}
# Windows' own save dialog opens in Documents with only the file name in its name box; picking
# another type changes only the extension, and the reading is saved there.
keys ctrl+s
answer_photo_question alt+y
wait_for "the save dialog" shown "Save Reading As"
take_keyboard "$(titled "Save Reading As")" "the save dialog"
name=$(copy Home shift+End ctrl+c)
[ "$name" = "Chirovel reading - Ann.pdf" ] || fail "the save dialog's name box holds \"$name\""
# The type list follows the name box; Down picks the next type, OpenDocument Text.
keys Tab Down
name=$(copy shift+Tab Home shift+End ctrl+c)
[ "$name" = "Chirovel reading - Ann.odt" ] || fail "after another type the name box holds \"$name\""
keys Return
wait_for "the save dialog to close" gone "Save Reading As"
saved() { [ -s "$documents/Chirovel reading - Ann.odt" ]; }
wait_for "the reading saved in Documents" saved
# Under Wine the keyboard goes to no window when Qt's native dialog closes (its own programs'
# dialogs hand it back to their window): the walk gives it back to the frame, as a click would.
take_keyboard "$frame" "the frame after saving"

# No printer under Wine: Print asks for a PDF file in the same dialog and prints the reading into
# it.
print_dialog="No printer is set up: print to a PDF file"
keys ctrl+p
answer_photo_question alt+n
wait_for "the print-to-file dialog" shown "$print_dialog"
take_keyboard "$(titled "$print_dialog")" "the print-to-file dialog"
name=$(copy Home shift+End ctrl+c)
[ "$name" = "Chirovel reading - Ann.pdf" ] || fail "the print-to-file dialog's name box holds \"$name\""
keys Return
wait_for "the print-to-file dialog to close" gone "$print_dialog"
printed() { [ "$(head -c 5 "$documents/Chirovel reading - Ann.pdf" 2>/dev/null)" = "%PDF-" ]; }
wait_for "the reading printed into a PDF file" printed
take_keyboard "$frame" "the frame after printing"

# A second start is refused with Windows' own message box, whose text Ctrl+C copies.
"$wine" "$exe" &
second=$!
refused_shown() { xdotool search --onlyvisible --pid "$second" >/dev/null 2>&1; }
wait_for "the second start's message" refused_shown
box=$(xdotool search --onlyvisible --pid "$second" | head -1)
take_keyboard "$box" "the second start's message"
copied=$(copy ctrl+c)
grep -qF "Application is already running" <<<"$copied" ||
  fail "the second start did not say \"Application is already running\""
keys Return
second_ended() { ! kill -0 "$second" 2>/dev/null; }
wait_for "the second start to end" second_ended

# While Chirovel runs, a silent install or uninstall ends with a failure and changes nothing; an
# install the user runs asks, in its language, to close Chirovel, and Cancel changes nothing.
before=$(installed_tree)
status=0
"$wine" "$(winepath -w "$setup")" /S || status=$?
[ "$status" != 0 ] || fail "a silent install while Chirovel runs ended with status 0"
[ "$(installed_tree)" = "$before" ] || fail "a refused silent install changed the installed files"
status=0
quiet_uninstall || status=$?
[ "$status" != 0 ] || fail "the Apps list's quiet uninstall while Chirovel runs ended with status 0"
[ "$(installed_tree)" = "$before" ] || fail "a refused quiet uninstall changed the installed files"
# Wine's message box copies nothing with Ctrl+C; its "msgbox" channel writes the text it shows.
WINEDEBUG=+msgbox "$wine" "$(winepath -w "$setup")" 2>"$scratch/installer.log" &
installer=$!
installer_asks() {
  grep -sqF "Chirovel is running. Close Chirovel, then choose Retry" "$scratch/installer.log" &&
    xdotool search --onlyvisible --pid "$installer" >/dev/null 2>&1
}
wait_for "the installer to ask to close Chirovel" installer_asks
box=$(xdotool search --onlyvisible --pid "$installer" | head -1)
take_keyboard "$box" "the installer's question"
keys Escape
installer_ended() { ! kill -0 "$installer" 2>/dev/null; }
wait_for "the cancelled installer to end" installer_ended
status=0
wait "$installer" || status=$?
[ "$status" != 0 ] || fail "the installer cancelled while Chirovel runs ended with status 0"
[ "$(installed_tree)" = "$before" ] || fail "a cancelled install changed the installed files"

# The reminder's date, under the program's name in the user's registry (asked of Wine's
# registry itself: it writes its files only now and then).
stored_date() { "$wine" reg query 'HKCU\Software\chirovel\Settings' 2>/dev/null | grep -q REG_SZ; }
stored_date || fail "no date stored under HKEY_CURRENT_USER\\Software\\chirovel\\Settings"

take_keyboard "$frame" "the frame"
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

status=0
quiet_uninstall || status=$?
[ "$status" = 0 ] || fail "the Apps list's quiet uninstall ended with status $status"
/usr/lib/wine/wineserver -w
left=$(find "$installed" "$WINEPREFIX/drive_c/users/$user/AppData/Local/chirovel" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "the uninstaller left $left"
[ ! -e "$installed" ] || fail "the uninstaller left the folder $installed"
! "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chirovel' >/dev/null 2>&1 ||
  fail "the program is still in the user's Apps list"
stored_date || fail "the uninstaller removed the stored date"
echo "PASS: installed, the question on two lines, a photo marked by keyboard and its answers in a whole reading, saved and printed to a file, one instance, installs and uninstalls refused while it runs, the date in the registry, the exit screen on top, a page opened through the shell, uninstalled"
