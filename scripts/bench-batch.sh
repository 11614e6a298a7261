#!/usr/bin/env bash
# Solves one million generated rows with `keskor-solve --batch` and with the
# plain-double yardstick (strtod, printf "%.15g") in the same run, on one
# core, and prints triangles per second for each and their ratio. The two
# programs take turns, so load from elsewhere falls on both alike; the fastest
# run (least disturbed) and the median are shown. Then keskor-solve with one
# job against N jobs (--jobs N, one per core), both pinned to the same N
# cores, the same way: the speed-up on N cores whatever the machine has.
#
#   BUILD_DIR  build directory (default: build), configured if needed
#   ROWS       number of rows (default: 1000000)
#   RUNS       timed runs of each program, interleaved (default: 5)
#   CPU        the core to run on (default: 0)
#   CPUS       the cores of the jobs run, a taskset list such as 0,1 or 2-5
#              (default: the first two cores, or every core on a machine of
#              fewer); its --jobs is the number of cores in the list
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
rows="${ROWS:-1000000}"
runs="${RUNS:-5}"
cpu="${CPU:-0}"
cores="$(nproc)"
if [ -n "${CPUS:-}" ]; then
  cpus="$CPUS"
elif [ "$cores" -ge 2 ]; then
  cpus="0,1"
else
  cpus="0"
fi

# The number of cores in a taskset list ("0,2-4" is four).
count_cpus() {
  local count=0 part
  local IFS=,
  for part in $1; do
    case "$part" in
    *-*) count=$((count + ${part#*-} - ${part%-*} + 1)) ;;
    *) count=$((count + 1)) ;;
    esac
  done
  echo "$count"
}
jobs="$(count_cpus "$cpus")"
if ! taskset -c "$cpus" true 2>/dev/null; then
  echo "bench-batch: cannot run on cores $cpus" >&2
  exit 1
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target keskor-solve batch_baseline batch_rows >/dev/null

solve="$build/src/tools/solve/keskor-solve"
baseline="$build/bench/batch/batch_baseline"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/bench/batch/batch_rows" "$rows" >"$work/rows.csv"

# Both must answer every row, and every number of jobs the same bytes.
LC_ALL=C "$solve" --batch --jobs 1 "$work/rows.csv" >"$work/exact.csv"
LC_ALL=C "$solve" --batch --jobs "$jobs" "$work/rows.csv" >"$work/parallel.csv"
if ! cmp -s "$work/exact.csv" "$work/parallel.csv"; then
  echo "bench-batch: --jobs $jobs wrote other bytes than --jobs 1" >&2
  exit 1
fi
"$baseline" "$work/rows.csv" >"$work/baseline.csv"
for f in exact baseline; do
  lines=$(wc -l <"$work/$f.csv")
  if [ "$lines" -ne $((rows + 1)) ]; then
    echo "bench-batch: $f wrote $lines lines for $rows rows" >&2
    exit 1
  fi
done

# Prints "wall cpu" seconds of one run.
timed() {
  local TIMEFORMAT='%R %U %S'
  { time taskset -c "$cpu" "$@" >/dev/null; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'
}

: >"$work/exact.times"
: >"$work/baseline.times"
for _ in $(seq "$runs"); do
  LC_ALL=C timed "$solve" --batch --jobs 1 "$work/rows.csv" >>"$work/exact.times"
  timed "$baseline" "$work/rows.csv" >>"$work/baseline.times"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { sort -g | head -n 1; }

report() {
  local pick="$1"
  local ew ec bw bc
  ew=$(cut -d' ' -f1 "$work/exact.times" | "$pick")
  ec=$(cut -d' ' -f2 "$work/exact.times" | "$pick")
  bw=$(cut -d' ' -f1 "$work/baseline.times" | "$pick")
  bc=$(cut -d' ' -f2 "$work/baseline.times" | "$pick")
  awk -v n="$rows" -v runs="$runs" -v pick="$pick" -v cpu="$cpu" -v ew="$ew" -v ec="$ec" -v bw="$bw" -v bc="$bc" 'BEGIN {
    printf "%d rows, %s of %d runs on core %s\n", n, pick, runs, cpu
    printf "%-34s %10s %10s %16s %16s\n", "", "wall s", "cpu s", "triangles/s wall", "triangles/s cpu"
    printf "%-34s %10.3f %10.3f %16.0f %16.0f\n", "keskor-solve --batch (exact)", ew, ec, n / ew, n / ec
    printf "%-34s %10.3f %10.3f %16.0f %16.0f\n", "baseline (double, strtod, %.15g)", bw, bc, n / bw, n / bc
    printf "ratio exact/baseline (>= 3.5 is the goal): %.3f by wall time, %.3f by cpu time\n", bw / ew, bc / ec
  }'
}

report fastest
echo
report median

# One job against one job per core, both on the same cores.
on_cpus() {
  local TIMEFORMAT='%R %U %S'
  { time taskset -c "$cpus" "$@" >/dev/null; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'
}
: >"$work/one.times"
: >"$work/all.times"
for _ in $(seq "$runs"); do
  LC_ALL=C on_cpus "$solve" --batch --jobs 1 "$work/rows.csv" >>"$work/one.times"
  LC_ALL=C on_cpus "$solve" --batch --jobs "$jobs" "$work/rows.csv" >>"$work/all.times"
done

report_jobs() {
  local pick="$1"
  local ow oc aw ac
  ow=$(cut -d' ' -f1 "$work/one.times" | "$pick")
  oc=$(cut -d' ' -f2 "$work/one.times" | "$pick")
  aw=$(cut -d' ' -f1 "$work/all.times" | "$pick")
  ac=$(cut -d' ' -f2 "$work/all.times" | "$pick")
  awk -v n="$rows" -v runs="$runs" -v pick="$pick" -v jobs="$jobs" -v cpus="$cpus" -v cores="$cores" \
    -v ow="$ow" -v oc="$oc" -v aw="$aw" -v ac="$ac" 'BEGIN {
    printf "%d rows, %s of %d runs, both pinned to cores %s (%d of the machine'"'"'s %d)\n", n, pick, runs, cpus, jobs, cores
    printf "%-34s %10s %10s %16s\n", "", "wall s", "cpu s", "triangles/s wall"
    printf "%-34s %10.3f %10.3f %16.0f\n", "keskor-solve --batch --jobs 1", ow, oc, n / ow
    printf "%-34s %10.3f %10.3f %16.0f\n", "keskor-solve --batch --jobs " jobs, aw, ac, n / aw
    printf "speed-up %d jobs/one job (>= 1.85 is the goal on two cores): %.3f by wall time\n", jobs, ow / aw
    printf "cpu time %d jobs/one job: %.3f\n", jobs, ac / oc
  }'
}

echo
report_jobs fastest
echo
report_jobs median
