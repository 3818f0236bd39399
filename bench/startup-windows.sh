#!/usr/bin/env bash
# Start-up on Windows, under Wine with the real Windows platform plugin on a bare X server:
# Chirovel against the empty Qt program of the same shape, built the same way, from exec until
# the frame's first expose has been drawn. The two run in turn, run by run (which goes first
# changes each time), so that whatever else the machine does falls on both alike; run all of
# one and then all of the other, and the ratio swings with the load. Wine's own start is in
# both figures alike. It reports; it never fails on a figure.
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
python3 - "${RUNS:-20}" "$run $build/bench/startup_empty.exe" \
  "$run $build/bench/startup_chirovel.exe --answer-no" <<'PY'
import shlex, statistics, subprocess, sys, time
runs, empty, chirovel = int(sys.argv[1]), shlex.split(sys.argv[2]), shlex.split(sys.argv[3])
def once(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start
for _ in range(3):  # warm-up, in turn as well
    once(empty), once(chirovel)
times = {"empty": [], "chirovel": []}
for i in range(runs):
    order = [("empty", empty), ("chirovel", chirovel)]
    for name, command in order if i % 2 == 0 else reversed(order):
        times[name].append(once(command))
median = {name: statistics.median(t) for name, t in times.items()}
for name in ("empty", "chirovel"):
    print(f"start-up under Wine, median {name:9s} {median[name]*1000:7.1f} ms  "
          f"ratio to empty {median[name]/median['empty']:.3f}")
PY
