#!/usr/bin/env bash
# Start-up on Windows, under Wine with the real Windows platform plugin on a bare X server:
# Chirovel against the empty Qt program of the same shape, built the same way, alternating in
# one hyperfine run, from exec until the frame's first expose has been drawn. Wine's own start
# is in both figures alike. It reports; it never fails on a figure.
# Usage: bench/startup-windows.sh [windows-build-dir]   (after ./dev.sh windows)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-windows}
qt=${CHIROVEL_QT_MINGW:-$("$here/packaging/windows/build-qt.sh" | tail -n 1)}
run="$here/packaging/windows/wine-run.sh $qt"
scratch=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
read -r -t 30 number <"$scratch/display"
export DISPLAY=":$number"
unset QT_QPA_PLATFORM
# The first run makes the Wine prefix; back to back, the runs then share Wine's server, as
# programs on Windows share the system's services.
$run "$build/bench/startup_empty.exe"
hyperfine --warmup 3 --runs "${RUNS:-20}" -N --style basic --export-json "$scratch/startup.json" \
  -n empty "$run $build/bench/startup_empty.exe" \
  -n chirovel "$run $build/bench/startup_chirovel.exe --answer-no" >/dev/null
python3 - "$scratch/startup.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}
for name in ("empty", "chirovel"):
    print(f"start-up under Wine, median {name:9s} {r[name]*1000:7.1f} ms  ratio to empty {r[name]/r['empty']:.3f}")
PY
