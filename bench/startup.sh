#!/usr/bin/env bash
# Start-up of Chirovel against the empty Qt program of the same shape (and the same program
# showing one line of text), all three in one hyperfine run, from exec until the frame's first
# expose has been drawn; then how Chirovel's start splits into its stages, and the peak
# resident memory of each. Each of that is done offscreen and on a bare X server (Xvfb), in
# that order; then Chirovel's start with a due date stored and a stale lock left, against its
# quiet start. Last, the time to decode every built-in picture, which the pages spend as they
# are first shown. It reports; it never fails on a figure.
# Usage: bench/startup.sh [build-dir]
#   MODES="offscreen xvfb due" (the default) picks what is measured; RUNS=30 the runs of each program.
#   MODES=instructions counts, offscreen under valgrind, the instructions each program runs to
#   its first paint: slow, but the same on a busy machine as on an idle one.
#   MODES=fonts weighs what Debian's fonts-noto-core costs every start: the empty program, and
#   Chirovel in English and in Hindi (and BEFORE's), with the fonts as installed and with
#   fontconfig told to leave that package's files out, run by run in turn: wall time and each
#   start's own peak resident size, as ratios to the empty program; then instructions.
#   BEFORE=other-build-dir adds that build's Chirovel, as "chirovel-before", to the same runs.
#   MODES=compare with COMPARE="name=build-dir ..." starts each named build's Chirovel and the
#   empty program on Xvfb, the runs interleaved so that other work on the machine weighs on
#   all alike (wall and processor time, medians), then counts each one's instructions to its
#   first paint on Xvfb under valgrind, which that other work does not disturb.
set -euo pipefail
build=${1:-build}
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 -p "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"

# A bare X server of its own on the first free display; its pid in xvfb_pid.
start_xvfb() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
  done
  export DISPLAY=":$n"
}

measure() {
  local mode=$1
  echo "== $mode"
  hyperfine --warmup 3 --runs "${RUNS:-30}" -N --style basic --export-json "$scratch/startup.json" \
    -n empty "$build/bench/startup_empty" \
    -n empty-text "$build/bench/startup_empty_text" \
    -n chirovel "$build/bench/startup_chirovel" \
    ${BEFORE:+-n chirovel-before "$BEFORE/bench/startup_chirovel"} >/dev/null
  for _ in $(seq 20); do CHIROVEL_STAGES=1 "$build/bench/startup_chirovel" 2>&1 | grep '^stages'; done \
    >"$scratch/stages.txt" || true
  python3 - "$scratch/startup.json" "$build" "$scratch/stages.txt" "${BEFORE:-}" <<'PY'
import json, statistics, subprocess, sys
results = json.load(open(sys.argv[1]))["results"]
r = {x["command"]: x["median"] for x in results}
e = r["empty"]
names = [n for n in ("empty", "empty-text", "chirovel", "chirovel-before") if n in r]
for name in names:
    print(f"start-up median {name:15s} {r[name]*1000:7.1f} ms  ratio to empty {r[name]/e:.3f}")
# The processor time of the process itself (user + system, mean): on a machine shared with
# other work it moves far less than the wall-clock time.
cpu = {x["command"]: x["user"] + x["system"] for x in results}
for name in names:
    print(f"processor time  {name:15s} {cpu[name]*1000:7.1f} ms  ratio to empty "
          f"{cpu[name]/cpu['empty']:.3f}")

# "stages ms: application A start-up B first-paint C total-from-main D", one line a run.
runs = [line.split()[2:] for line in open(sys.argv[3]) if line.startswith("stages")]
if runs:
    fields = {runs[0][i]: statistics.median(float(run[i + 1]) for run in runs)
              for i in range(0, len(runs[0]), 2)}
    before_main = r["chirovel"] * 1000 - fields["total-from-main"]
    print(f"stages of chirovel (medians): exec to main {before_main:.1f} ms | QApplication "
          f"{fields['application']:.1f} ms | lock, reminder, frame and page 0 built and shown "
          f"{fields['start-up']:.1f} ms | event loop to the frame drawn {fields['first-paint']:.1f} ms")

def peak_rss_kib(program):
    # Each program in a fresh child of its own, so the children's maximum is its own peak.
    return subprocess.run([sys.executable, "-c",
        "import resource, subprocess, sys; subprocess.run([sys.argv[1]], check=True); "
        "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)", program],
        check=True, capture_output=True, text=True).stdout.split()[-1]

programs = [("empty", sys.argv[2], "empty"), ("empty-text", sys.argv[2], "empty_text"),
            ("chirovel", sys.argv[2], "chirovel")]
if sys.argv[4]:
    programs.append(("chirovel-before", sys.argv[4], "chirovel"))
rss = {n: int(peak_rss_kib(f"{d}/bench/startup_{p}")) for n, d, p in programs}
for name, kib in rss.items():
    print(f"peak RSS        {name:15s} {kib/1024:7.1f} MiB  ratio to empty {kib/rss['empty']:.3f}")
PY
}

for mode in ${MODES:-offscreen xvfb due}; do
  case $mode in
  offscreen)
    QT_QPA_PLATFORM=offscreen measure offscreen
    ;;
  xvfb)
    if ! command -v Xvfb >/dev/null; then
      echo "== xvfb: Xvfb is not installed, skipped"
      continue
    fi
    start_xvfb
    QT_QPA_PLATFORM=xcb measure "xvfb (bare X server, exec to the frame's first expose)"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    ;;
  instructions)
    echo "== instructions (offscreen, valgrind)"
    for p in empty empty_text chirovel ${BEFORE:+chirovel_before}; do
      program="$build/bench/startup_$p"
      [ "$p" = chirovel_before ] && program="$BEFORE/bench/startup_chirovel"
      QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$program" 2>&1 | sed -n 's/.*refs: *\([0-9,]*\).*/\1/p' | tr -d , >"$scratch/ir-$p"
    done
    python3 - "$scratch" <<'PY'
import os, sys
ir = {p: int(open(f"{sys.argv[1]}/ir-{p}").read())
      for p in ("empty", "empty_text", "chirovel", "chirovel_before")
      if os.path.exists(f"{sys.argv[1]}/ir-{p}")}
for p, n in ir.items():
    print(f"instructions    {p.replace('_', '-'):15s} {n/1e6:7.1f} M   ratio to empty {n/ir['empty']:.3f}")
PY
    ;;
  due)
    echo "== due (offscreen: a due date and a stale lock against the quiet start)"
# The start whose store holds a date a month old and whose runtime folder holds the lock of a
# killed instance, beside the quiet start (today's date stored, no lock): the same program, the
# question answered No at once, each run from the same files. The two alternate run by run, so
# that a machine busy with something else weighs on both alike.
QT_QPA_PLATFORM=offscreen python3 - "$scratch" "$build/bench/startup_chirovel" "${RUNS:-30}" <<'PY'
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
d = {k: statistics.median(v) for k, v in times.items()}
for name in ("quiet", "due-stale"):
    print(f"start-up median {name:10s} {d[name]*1000:7.1f} ms  ratio to quiet {d[name]/d['quiet']:.3f}")
PY
    ;;
  compare)
    if ! command -v Xvfb >/dev/null; then
      echo "== compare: Xvfb is not installed, skipped"
      continue
    fi
    start_xvfb
    echo "== compare (Xvfb, interleaved runs, exec to the frame's first expose)"
    QT_QPA_PLATFORM=xcb python3 - "$build" "${RUNS:-30}" ${COMPARE:-} <<'PY'
import os, resource, statistics, subprocess, sys, time
build, runs = sys.argv[1], int(sys.argv[2])
programs = [("empty", f"{build}/bench/startup_empty")]
programs += [(p.split("=", 1)[0], p.split("=", 1)[1] + "/bench/startup_chirovel") for p in sys.argv[3:]]
wall = {n: [] for n, _ in programs}
cpu = {n: [] for n, _ in programs}
for i in range(runs + 3):
    # A different program first in each round.
    order = programs[i % len(programs):] + programs[:i % len(programs)]
    for name, program in order:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run([program], check=True, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if i >= 3:  # the first rounds warm up
            wall[name].append(elapsed)
            cpu[name].append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)
ir = {}
for name, program in programs:
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program],
                         capture_output=True, text=True).stderr
    ir[name] = int(next(l for l in out.splitlines() if "refs:" in l).split()[-1].replace(",", ""))
first = programs[1][0] if len(programs) > 1 else "empty"
print(f"{'program':14s} {'wall ms':>8s} {'cpu ms':>8s} {'instr M':>8s} {'x empty':>8s} {'vs ' + first:>14s}")
for name, _ in programs:
    w, c = statistics.median(wall[name]) * 1000, statistics.median(cpu[name]) * 1000
    print(f"{name:14s} {w:8.1f} {c:8.1f} {ir[name]/1e6:8.1f} {ir[name]/ir['empty']:8.3f} "
          f"{(ir[name] - ir[first]) / ir[first] * 100:+13.1f}%")
PY
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    ;;
  fonts)
    echo "== fonts (offscreen: with fonts-noto-core and without it, in turn)"
    if ! ls /usr/share/fonts/truetype/noto/*.ttf >/dev/null 2>&1; then
      echo "fonts-noto-core is not installed, skipped"
      continue
    fi
    # Without: the system's configuration, less that package's files.
    cat >"$scratch/without-noto.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>/usr/share/fonts/truetype/noto/*</glob></rejectfont></selectfont>
</fontconfig>
XML
    QT_QPA_PLATFORM=offscreen python3 - "$scratch" "$build/bench" "${RUNS:-30}" "${BEFORE:-}" <<'PY'
import os, statistics, subprocess, sys, time
scratch, bench, runs, before = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
programs = [("empty", f"{bench}/startup_empty"), ("empty-text", f"{bench}/startup_empty_text")]
if before:
    programs.append(("chirovel-before", f"{before}/bench/startup_chirovel"))
programs.append(("chirovel", f"{bench}/startup_chirovel"))
langs = {"empty": ("en",), "empty-text": ("en",)}
kinds = [(name, lang, fonts) for name, _ in programs for lang in langs.get(name, ("en", "hi"))
         for fonts in ("without", "with")]
path = dict(programs)
def env(lang, fonts):
    e = dict(os.environ, LANGUAGE=lang, LANG="C.UTF-8")
    e.pop("LC_ALL", None)
    if fonts == "without":
        e["FONTCONFIG_FILE"] = f"{scratch}/without-noto.conf"
    return e
# Each start's wall time and its own peak resident size (wait4 gives the child's alone), all
# kinds run by run in turn so that other work on the machine weighs on all alike.
wall = {k: [] for k in kinds}
peak = {k: [] for k in kinds}
for i in range(runs + 3):
    for kind in (kinds if i % 2 else list(reversed(kinds))):
        name, lang, fonts = kind
        start = time.perf_counter()
        child = subprocess.Popen([path[name]], env=env(lang, fonts), stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        if i >= 3:  # the first rounds warm up
            wall[kind].append(time.perf_counter() - start)
            peak[kind].append(usage.ru_maxrss / 1024)
print(f"{'program':16s} {'lang':4s} {'noto-core':9s} {'wall ms':>8s} {'x empty':>8s} "
      f"{'peak MB':>8s} {'x empty':>8s}")
for fonts in ("with", "without"):
    e_wall = statistics.median(wall[("empty", "en", fonts)])
    e_peak = statistics.median(peak[("empty", "en", fonts)])
    for name, lang, f in kinds:
        if f != fonts:
            continue
        w, m = statistics.median(wall[(name, lang, f)]), statistics.median(peak[(name, lang, f)])
        print(f"{name:16s} {lang:4s} {fonts:9s} {w*1000:8.1f} {w/e_wall:8.3f} {m:8.1f} "
              f"{m/e_peak:8.3f}")
# Instructions to the first paint, which a busy machine does not change.
if subprocess.run(["sh", "-c", "command -v valgrind"], capture_output=True).returncode == 0:
    for name, lang, fonts in kinds:
        out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                              path[name]], env=env(lang, fonts), capture_output=True,
                             text=True).stderr
        refs = [l for l in out.splitlines() if "refs:" in l]
        if refs:
            print(f"instructions    {name:16s} {lang} {fonts:7s} noto-core "
                  f"{int(refs[-1].split()[-1].replace(',', ''))/1e6:7.1f} M")
PY
    ;;
  *)
    echo "unknown mode $mode (offscreen, xvfb, due, instructions, compare, fonts)" >&2
    ;;
  esac
done

[ -x "$build/bench/bench_pictures" ] || exit 0
QT_QPA_PLATFORM=offscreen "$build/bench/bench_pictures" --benchmark_filter=BM_DecodeAllPictures \
  --benchmark_out="$scratch/pictures.json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$scratch/pictures.json" <<'PY'
import json, sys
pictures = json.load(open(sys.argv[1]))["benchmarks"][0]
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[pictures["time_unit"]]
print(f"decoding all {int(pictures['pictures'])} pictures {pictures['real_time'] * scale * 1000:.1f} ms")
PY
