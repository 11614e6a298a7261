#!/usr/bin/env bash
# Start-up of the Windows program users download against a minimal Win32
# window with one button, under Wine on a virtual X display: time from just
# before the process is started until its window is mapped, the median of
# paired runs that alternate the two programs. The map is seen as the X
# server makes it, by a client that waits for it (bench/startup/
# WaitForWindow.c): polling for it with a command each time rounded the
# times to the poll's period, about 34 ms, and took the programs' CPUs.
# Wine's server stays up between runs and the prefix is made first, so both
# start warm.
#   ZIP_DIR  folder of the unpacked zip (default: build-windows-shipped/keskor,
#            which scripts/test-windows.sh leaves; else the zip is built and unpacked)
#   RUNS     measured runs of each program (default: 9)
#   CPUS     CPUs to run on, as taskset takes them (e.g. 6,7): both programs
#            and Wine's server then share them, away from other work
set -euo pipefail
if [ -n "${CPUS:-}" ] && [ -z "${KESKOR_BENCH_PINNED:-}" ]; then
  KESKOR_BENCH_PINNED=1 exec taskset -c "$CPUS" "$0" "$@"
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-9}"
work="$(mktemp -d)"
# shellcheck source=../tests/support/xserver.sh
. "$root/tests/support/xserver.sh"
cleanup() {
  "$root/scripts/wine-run.sh" "$work/wineprefix" --stop
  xserver_stop
  rm -rf "$work"
}
trap cleanup EXIT

folder="${ZIP_DIR:-$root/build-windows-shipped/keskor}"
if [ ! -f "$folder/keskor.exe" ]; then
  zip="$(BUILD_DIR="$root/build-windows-zip" "$root/scripts/build-windows-zip.sh")"
  python3 -m zipfile -e "$zip" "$work/unpacked"
  folder="$work/unpacked/keskor"
fi
x86_64-w64-mingw32-gcc-posix -O2 -static -mwindows "$root/bench/startup/MinimalWin32Window.c" -o "$work/minimal.exe"
# shellcheck disable=SC2046  # pkg-config's words are the compiler's arguments
gcc -O2 -std=c11 "$root/bench/startup/WaitForWindow.c" -o "$work/wait-for-window" $(pkg-config --cflags --libs xcb)

mkdir -p "$work/x"
xserver_start "$work/x" 1024x768
"$root/scripts/wine-run.sh" "$work/wineprefix" --start

# Milliseconds from start to the mapped window; the program is then ended.
time_to_window() {
  local exe="$1" title="$2" elapsed
  elapsed=$("$work/wait-for-window" "$title" 30 "$root/scripts/wine-run.sh" "$work/wineprefix" "$exe" 2>/dev/null) ||
    { echo "bench-startup-windows.sh: no window from $exe" >&2; return 1; }
  sleep 0.3
  echo "$elapsed"
}

time_to_window "$work/minimal.exe" Minimal >/dev/null  # warm
time_to_window "$folder/keskor.exe" Keskor >/dev/null
keskor_times=() minimal_times=()
for _ in $(seq 1 "$runs"); do
  minimal_times+=("$(time_to_window "$work/minimal.exe" Minimal)")
  keskor_times+=("$(time_to_window "$folder/keskor.exe" Keskor)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
keskor_median="$(median "${keskor_times[@]}")"
minimal_median="$(median "${minimal_times[@]}")"
echo "window mapped after (ms), median of $runs runs under Wine:"
echo "  keskor.exe (the zip's)   $keskor_median   [${keskor_times[*]}]"
echo "  minimal Win32 window     $minimal_median   [${minimal_times[*]}]"
awk -v k="$keskor_median" -v m="$minimal_median" 'BEGIN { printf "  ratio %.3f (goal <= 1.10)\n", k / m }'
# Each keskor run has a yardstick run beside it: the median of those pairs'
# ratios is less swayed by a slow stretch of the machine.
paired=()
for i in "${!keskor_times[@]}"; do
  paired+=("$(awk -v k="${keskor_times[$i]}" -v m="${minimal_times[$i]}" 'BEGIN { printf "%.4f", k / m }')")
done
echo "  median of paired ratios $(median "${paired[@]}")"
