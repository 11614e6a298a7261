#!/usr/bin/env bash
# End-to-end test of an installed calculator: installs a build tree into a
# fresh temporary prefix, checks what landed there, then starts the
# installed program under a private virtual X server and works its main
# window with keys and the clipboard (tests/e2e/main_window.sh).
#   scripts/e2e.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, xdotool, xclip, xprop and ImageMagick (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree at $build" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/keskor-e2e.XXXXXX")"
xvfb_pid=""
cleanup() {
  # The X server goes last: xclip helpers and the program end with it.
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

app_id=org.keskor.Keskor
for file in \
  bin/keskor bin/keskor-solve bin/keskor-verinfo \
  share/keskor/KESKOR.HLP \
  "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/icons/hicolor/48x48/apps/$app_id.png"
do
  [ -s "$prefix/$file" ] || { echo "FAIL: the install is missing $file" >&2; exit 1; }
done
grep -qx "Exec=keskor" "$prefix/share/applications/$app_id.desktop" ||
  { echo "FAIL: the desktop entry does not start keskor" >&2; exit 1; }

echo "-- the installed tools run from the prefix"
"$prefix/bin/keskor-verinfo" "$prefix/bin/keskor" | grep -qx "FileVersion: [0-9.]*" ||
  { echo "FAIL: keskor-verinfo finds no version block in the installed program" >&2; exit 1; }
"$prefix/bin/keskor-solve" sss 3 4 5 | grep -qx "$(printf 'Area\t6')" ||
  { echo "FAIL: the installed keskor-solve does not solve 3, 4, 5" >&2; exit 1; }

echo "-- starting a virtual X server"
# Xvfb picks a free display itself and writes its number once it is ready.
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
unset WAYLAND_DISPLAY
# Each wait in the scenario has its own deadline; this bounds the whole.
status=0
timeout --kill-after=10 180 bash "$root/tests/e2e/main_window.sh" \
  "$prefix/bin/keskor" "$prefix/share/applications/$app_id.desktop" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: the scenario did not finish within 180 s" >&2
exit "$status"
