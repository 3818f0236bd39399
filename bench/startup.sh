#!/usr/bin/env bash
# Start-up of Chirovel against the empty Qt program of the same shape, in one hyperfine run.
# Usage: bench/startup.sh [build-dir]
set -euo pipefail
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 -p "$scratch/config" "$scratch/runtime"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
hyperfine --warmup 3 --runs ${RUNS:-30} -N --export-json "$scratch/startup.json" \
  -n empty "$build/bench/startup_empty" \
  -n chirovel "$build/bench/startup_chirovel"
python3 - "$scratch/startup.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
e, c = r["empty"]["median"], r["chirovel"]["median"]
print(f"median empty {e*1000:.1f} ms, chirovel {c*1000:.1f} ms, ratio {c/e:.3f}")
PY
