#!/usr/bin/env bash
# End-to-end test of what a screen reader gets from the installed
# calculator: installs a build tree into a fresh temporary prefix, starts a
# private virtual X server and session bus, and reads the program through
# the accessibility bus while working it with keys
# (tests/e2e/accessibility.sh).
#   scripts/e2e-accessibility.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi
# (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree at $build" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/keskor-e2e-a11y.XXXXXX")"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

echo "-- installing into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }
[ -x "$prefix/bin/keskor" ] || { echo "FAIL: the install has no bin/keskor" >&2; exit 1; }

echo "-- starting a virtual X server"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
grep -q '^[0-9][0-9]*$' "$work/display" || { echo "FAIL: Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
echo "   DISPLAY=$DISPLAY"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The session bus, and with it the accessibility bus it starts, ends with
# the scenario. Each wait in the scenario has its own deadline; this bounds
# the whole.
status=0
timeout --kill-after=10 180 dbus-run-session -- \
  bash "$root/tests/e2e/accessibility.sh" "$prefix/bin/keskor" 2> >(grep -v 'Failed to set fd limit' >&2) ||
  status=$?
[ "$status" -ne 124 ] || echo "FAIL: the scenario did not finish within 180 s" >&2
exit "$status"
