#!/usr/bin/env bash
# End-to-end test of an installed calculator: installs a build tree into a
# fresh temporary prefix, checks what landed there, then starts the
# installed program under private virtual X servers and works its windows
# with keys, clicks and the clipboard, one scenario per X server:
# tests/e2e/main_window.sh without a window manager,
# tests/e2e/window_manager.sh under openbox, and tests/e2e/scaled_screen.sh
# on a screen scaled by 2.
#   scripts/e2e.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, openbox, xdotool, xclip, xprop, xwininfo and ImageMagick
# (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree at $build" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/keskor-e2e.XXXXXX")"
xvfb_pid=""
wm_pid=""
# Ends the current X server and its window manager, if any. The X server
# goes last: xclip helpers and the program end with it.
stop_x() {
  local pid
  for pid in "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wm_pid="" xvfb_pid=""
}
cleanup() {
  stop_x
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

# Starts a private virtual X server, and DISPLAY names it. Its screen is
# XVFB_SCREEN (width x height) pixels, 1024x768 unless set.
start_x() {
  # Xvfb picks a free display itself and writes its number once it is ready.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768}x24" -dpi 96 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 200); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; return 1; }
    sleep 0.05
  done
  grep -q '^[0-9][0-9]*$' "$work/display" || { echo "FAIL: Xvfb gave no display number" >&2; return 1; }
  export DISPLAY=":$(cat "$work/display")"
  echo "   DISPLAY=$DISPLAY"
}

# Starts openbox, with its default settings, on the current X server and
# waits until it manages the screen.
start_openbox() {
  XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/openbox.log" >&2
  echo "FAIL: openbox did not start" >&2
  return 1
}

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY

# Runs one scenario script on a fresh X server, with the given window
# manager ("none" for none). Each wait in a scenario has its own deadline;
# this bounds the whole.
status=0
run_scenario() {  # window-manager script args...
  local wm="$1" script="$2" result=0
  shift 2
  echo "-- $(basename "$script") on a virtual X server, window manager: $wm"
  start_x || { status=1; return; }
  if [ "$wm" = openbox ]; then
    start_openbox || { stop_x; status=1; return; }
  fi
  timeout --kill-after=10 180 bash "$script" "$@" || result=$?
  [ "$result" -ne 124 ] || echo "FAIL: $(basename "$script") did not finish within 180 s" >&2
  stop_x
  [ "$result" -eq 0 ] || status=$result
}

run_scenario none "$root/tests/e2e/main_window.sh" \
  "$prefix/bin/keskor" "$prefix/share/applications/$app_id.desktop"
run_scenario openbox "$root/tests/e2e/window_manager.sh" "$prefix/bin/keskor"
XVFB_SCREEN=1280x1024 run_scenario none "$root/tests/e2e/scaled_screen.sh" "$prefix/bin/keskor"
exit "$status"
