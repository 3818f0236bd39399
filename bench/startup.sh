#!/usr/bin/env bash
# Start-up of Chirovel against the empty Qt program of the same shape (and the same program
# showing one line of text), in one hyperfine run; then Chirovel's start with a due date stored
# and a stale lock left, against its quiet start; then the time to decode every built-in
# picture, which the pages spend as they are first shown; then the peak resident memory of each.
# Usage: bench/startup.sh [build-dir]
set -euo pipefail
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 -p "$scratch/config" "$scratch/runtime"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
hyperfine --warmup 3 --runs "${RUNS:-30}" -N --export-json "$scratch/startup.json" \
  -n empty "$build/bench/startup_empty" \
  -n empty-text "$build/bench/startup_empty_text" \
  -n chirovel "$build/bench/startup_chirovel"
# The start whose store holds a date a month old and whose runtime folder holds the lock of a
# killed instance, beside the quiet start (today's date stored, no lock): the same program, the
# question answered No at once, each run from the same files. The two alternate run by run, so
# that a machine busy with something else weighs on both alike.
python3 - "$scratch" "$build/bench/startup_chirovel" "${RUNS:-30}" <<'PY'
import datetime, json, os, socket, statistics, subprocess, sys, time
scratch, program, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
enc = lambda text: "".join(chr(ord(c) + 3) for c in text)  # the program's value codec
today = datetime.date.today()
store = f"{scratch}/config/startup_chirovel.conf"
lock = f"{scratch}/runtime/startup_chirovel.lock"
dead = subprocess.run(["sh", "-c", "echo $$"], capture_output=True, text=True).stdout.strip()
ids = []
for path in ("/etc/machine-id", "/proc/sys/kernel/random/boot_id"):
    try:
        ids.append(open(path).read().strip())
    except OSError:
        ids.append("")
stale = f"{dead}\nstartup_chirovel\n{socket.gethostname()}\n{ids[0]}\n{ids[1]}\n"

def prepare(kind):
    day = today if kind == "quiet" else today - datetime.timedelta(days=30)
    with open(store, "w") as f:
        f.write(f"[Settings]\n{enc('Duration')}={enc(day.isoformat())}\n")
    if kind == "quiet":
        if os.path.exists(lock):
            os.remove(lock)
    else:
        with open(lock, "w") as f:
            f.write(stale)

times = {"quiet": [], "due-stale": []}
for i in range(runs + 3):
    for kind in (("quiet", "due-stale") if i % 2 else ("due-stale", "quiet")):
        prepare(kind)
        start = time.perf_counter()
        subprocess.run([program, "--answer-no"], check=True, stderr=subprocess.DEVNULL)
        if i >= 3:  # the first rounds warm up
            times[kind].append(time.perf_counter() - start)
json.dump({k: statistics.median(v) for k, v in times.items()}, open(f"{scratch}/due.json", "w"))
PY
"$build/bench/bench_pictures" --benchmark_filter=BM_DecodeAllPictures \
  --benchmark_out="$scratch/pictures.json" --benchmark_out_format=json >/dev/null
python3 - "$scratch/startup.json" "$build" "$scratch/pictures.json" "$scratch/due.json" <<'PY'
import json, resource, subprocess, sys
r = {x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}
e = r["empty"]
for name in ("empty", "empty-text", "chirovel"):
    print(f"start-up median {name:10s} {r[name]*1000:7.1f} ms  ratio to empty {r[name]/e:.3f}")
d = json.load(open(sys.argv[4]))
for name in ("quiet", "due-stale"):
    print(f"start-up median {name:10s} {d[name]*1000:7.1f} ms  ratio to quiet {d[name]/d['quiet']:.3f}")

pictures = json.load(open(sys.argv[3]))["benchmarks"][0]
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[pictures["time_unit"]]
decode = pictures["real_time"] * scale
print(f"decoding all {int(pictures['pictures'])} pictures {decode*1000:7.1f} ms  "
      f"start-up with all of them decoded: ratio to empty {(r['chirovel'] + decode)/e:.3f}")

def peak_rss_kib(program):
    # Each program in a fresh child of its own, so the children's maximum is its own peak.
    return subprocess.run([sys.executable, "-c",
        "import resource, subprocess, sys; subprocess.run([sys.argv[1]], check=True); "
        "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)", program],
        check=True, capture_output=True, text=True).stdout.split()[-1]

rss = {n: int(peak_rss_kib(f"{sys.argv[2]}/bench/startup_{p}"))
       for n, p in (("empty", "empty"), ("empty-text", "empty_text"), ("chirovel", "chirovel"))}
for name, kib in rss.items():
    print(f"peak RSS        {name:10s} {kib/1024:7.1f} MiB  ratio to empty {kib/rss['empty']:.3f}")
PY
