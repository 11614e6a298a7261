#!/usr/bin/env bash
# Start-up of the keskor window against a minimal Qt window with one button:
# time from process start to the first painted main window, and resident
# memory, each the median of several runs, on Qt's offscreen platform and on
# an X server (Xvfb).
#
# The first paint is seen from outside, the same way for both programs: Qt's
# own painting log (QT_LOGGING_RULES=qt.widgets.painting=true) reports when
# a top-level window's first frame is flushed to the platform window; the
# time from starting the process to that line is the start-up time. The
# minimal window also prints its own clock at its first paint event, as a
# check of that outside view. Resident memory (VmRSS) is read half a second
# after the first paint. Caches are warm: one unmeasured run of each comes
# first.
#
#   BUILD_DIR  build directory (default: build), configured if needed
#   RUNS       measured runs of each program per platform (default: 9)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
runs="${RUNS:-9}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target keskor startup_minimal_window >/dev/null

keskor="$build/src/app/keskor"
minimal="$build/bench/startup/startup_minimal_window"
[ -x "$keskor" ] || keskor="$(find "$build/src/app" -maxdepth 1 -type f -name keskor -perm -u+x | head -1)"

harness="$(mktemp)"
trap 'rm -f "$harness"' EXIT
cat >"$harness" <<'PY'
import os, re, selectors, signal, statistics, subprocess, sys, time

keskor, minimal, runs, platform = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
flush = re.compile(r"Flushing top level")

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def run_once(command):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, QT_LOGGING_RULES="qt.widgets.painting=true")
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    selector = selectors.DefaultSelector()
    selector.register(process.stderr, selectors.EVENT_READ)
    pending, painted = b"", None
    deadline = started + 30
    while painted is None and time.monotonic() < deadline:
        if not selector.select(timeout=deadline - time.monotonic()):
            break
        chunk = os.read(process.stderr.fileno(), 65536)
        if not chunk:
            break
        pending += chunk
        if flush.search(pending.decode(errors="replace")):
            painted = time.monotonic()
    if painted is None:
        process.kill()
        process.wait()
        raise SystemExit(f"no first paint seen from {command[0]}")
    time.sleep(0.5)
    rss = rss_kib(process.pid)
    process.send_signal(signal.SIGTERM)
    out, _ = process.communicate(timeout=10)
    own = None
    match = re.search(rb"first-paint (\d+\.\d+)", out)
    if match:
        own = float(match.group(1)) - started
    return painted - started, rss, own

programs = [("keskor", [keskor]), ("minimal Qt window", [minimal, "--report-first-paint"])]
for _, command in programs:
    run_once(command)  # warm the caches
results = {name: [] for name, _ in programs}
for _ in range(runs):
    for name, command in programs:
        results[name].append(run_once(command))

print(f"{platform}: median of {runs} runs")
print(f"  {'':20} {'first paint ms':>15} {'RSS MiB':>9} {'own paint event ms':>19}")
medians = {}
for name, _ in programs:
    times = statistics.median(r[0] for r in results[name]) * 1000
    rss = statistics.median(r[1] for r in results[name]) / 1024
    owns = [r[2] for r in results[name] if r[2] is not None]
    own = f"{statistics.median(owns) * 1000:19.1f}" if owns else f"{'-':>19}"
    medians[name] = (times, rss)
    print(f"  {name:20} {times:15.1f} {rss:9.1f} {own}")
(kt, kr), (mt, mr) = medians["keskor"], medians["minimal Qt window"]
print(f"  keskor / minimal: start-up {kt / mt:.3f}, memory {kr / mr:.3f} (goal: 1.15 or less)")
PY

python3 "$harness" "$keskor" "$minimal" "$runs" offscreen
xvfb-run -a -s "-screen 0 1024x768x24" python3 "$harness" "$keskor" "$minimal" "$runs" xcb
