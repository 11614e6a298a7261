#!/usr/bin/env bash
# Start-up of the keskor window against a minimal Qt window with one button:
# time from process start to the first painted main window, and resident
# memory, each the median of several runs, on Qt's offscreen platform and on
# an X server (Xvfb, kept running between the programs as a desktop's is).
#
# Both programs report their first frame the same way, through the shared
# probe (KESKOR_REPORT_FIRST_PAINT, src/toolkit/qt/FirstPaintProbe.h): the
# CLOCK_MONOTONIC time once the main window's first frame has been painted
# and flushed. The start-up time runs from just before the process is
# started to that report. (Qt's own paint log would show the same moment
# from outside, but it costs a log line per widget and so slows the window
# with more widgets; it is not used.) Resident memory (VmRSS) is read half a
# second after the first paint. Caches are warm: one unmeasured run of each
# comes first. Both programs run on the same single CPU (CPU, default 0):
# the CPUs of a virtual machine can differ in speed, and alternating runs
# left to the scheduler tended to land each program on a different one.
# With valgrind installed, the instructions each program runs until its
# first frame are counted too (callgrind, one run each, offscreen): a
# figure that other work on the machine does not sway.
#
#   BUILD_DIR  build directory (default: build), configured if needed
#   RUNS       measured runs of each program per platform (default: 9)
#   CPU        the CPU both programs run on (default: 0)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
runs="${RUNS:-9}"
cpu="${CPU:-0}"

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
import os, re, selectors, shutil, signal, statistics, subprocess, sys, tempfile, time

keskor, minimal, runs, platform = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
report = re.compile(rb"first-paint (\d+\.\d+)")

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def run_once(command):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, KESKOR_REPORT_FIRST_PAINT="1")
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    pending, painted = b"", None
    deadline = started + 30
    while painted is None and time.monotonic() < deadline:
        if not selector.select(timeout=deadline - time.monotonic()):
            break
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            break
        pending += chunk
        match = report.search(pending)
        if match:
            painted = float(match.group(1))
    if painted is None:
        process.kill()
        process.wait()
        raise SystemExit(f"no first paint reported by {command[0]}")
    time.sleep(0.5)
    rss = rss_kib(process.pid)
    process.send_signal(signal.SIGTERM)
    process.communicate(timeout=10)
    return painted - started, rss

programs = [("keskor", [keskor]), ("minimal Qt window", [minimal])]
for _, command in programs:
    run_once(command)  # warm the caches
results = {name: [] for name, _ in programs}
for _ in range(runs):
    for name, command in programs:
        results[name].append(run_once(command))

print(f"{platform}: median of {runs} runs")
print(f"  {'':20} {'first paint ms':>15} {'RSS MiB':>9}")
medians = {}
for name, _ in programs:
    times = statistics.median(r[0] for r in results[name]) * 1000
    rss = statistics.median(r[1] for r in results[name]) / 1024
    medians[name] = (times, rss)
    print(f"  {name:20} {times:15.1f} {rss:9.1f}")
(kt, kr), (mt, mr) = medians["keskor"], medians["minimal Qt window"]
print(f"  keskor / minimal: start-up {kt / mt:.3f}, memory {kr / mr:.3f} (goals: 1.05 and 1.08 or less)")
# The runs alternate, so each keskor run has a yardstick run beside it; the
# median of those pairs' ratios is less swayed by a slow stretch of the machine.
pairs = zip(results["keskor"], results["minimal Qt window"])
paired = statistics.median(k[0] / m[0] for k, m in pairs)
print(f"  median of paired start-up ratios: {paired:.3f}")

if platform == "offscreen" and shutil.which("valgrind"):
    def instructions(command):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "callgrind.out")
            env = dict(os.environ, QT_QPA_PLATFORM=platform, KESKOR_REPORT_FIRST_PAINT="1")
            process = subprocess.Popen(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                                       env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            pending = b""
            while not report.search(pending):
                chunk = os.read(process.stdout.fileno(), 65536)
                if not chunk:
                    raise SystemExit(f"no first paint reported by {command[0]} under callgrind")
                pending += chunk
            process.send_signal(signal.SIGTERM)
            process.communicate(timeout=60)
            with open(out) as profile:
                for line in profile:
                    if line.startswith(("totals:", "summary:")):
                        return int(line.split()[1])
        raise SystemExit("callgrind wrote no totals")
    counts = {name: instructions(command) for name, command in programs}
    kc, mc = counts["keskor"], counts["minimal Qt window"]
    print(f"  instructions to the first frame (callgrind): keskor {kc / 1e6:.1f} M, "
          f"minimal {mc / 1e6:.1f} M, ratio {kc / mc:.3f}")
PY

taskset -c "$cpu" python3 "$harness" "$keskor" "$minimal" "$runs" offscreen
# -noreset: an X server on a desktop has other clients and never starts
# afresh between two programs; Xvfb alone would, and compile its keyboard
# map again (xkbcomp, 11 or 16 ms) before answering each program's first
# keyboard request, a wait that belongs to neither program.
xvfb-run -a -s "-noreset -screen 0 1024x768x24" taskset -c "$cpu" python3 "$harness" "$keskor" "$minimal" "$runs" xcb
