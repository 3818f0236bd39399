#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, with Qt's and MinGW's libraries on its path:
#   packaging/windows/wine-run.sh QT_PREFIX PROGRAM.exe [ARGUMENTS...]
# The Wine prefix is one of the tests' own (made on first use), never the user's ~/.wine.
set -euo pipefail
qt=$1
shift
export WINEPREFIX=${CHIROVEL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/chirovel/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine gives a console program no console window, and Qt would then log, test results
# included, to the debugger instead of the output.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
# Wine hands no QT_ variable to a Windows program (they are taken to be the host Qt's), but
# hands on WINEQT_... under its plain name.
for name in $(compgen -e | grep '^QT_'); do
  export "WINE$name=${!name}"
done
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc");$(windows_path /usr/x86_64-w64-mingw32/lib)"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # Tests start in parallel: one of them makes the prefix, the others wait for it.
  flock "$WINEPREFIX/.making" -c '[ -f "$WINEPREFIX/system.reg" ] || /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1; /usr/lib/wine/wineserver -w'
fi
exec /usr/lib/wine/wine64 "$@"
