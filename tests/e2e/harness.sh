# Shared by the end-to-end runners (scripts/e2e*.sh), sourced after
# `root` and `build` are set: a temporary folder, the build installed into
# a fresh prefix there, private virtual X servers with an optional window
# manager, and one scenario script run per X server.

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
[ -x "$prefix/bin/keskor" ] || { echo "FAIL: the install has no bin/keskor" >&2; exit 1; }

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
# manager ("none" for none); any failure is kept in `status`. A runner may
# set `scenario_prefix` to a command that the script runs under. Each wait
# in a scenario has its own deadline; this bounds the whole.
status=0
scenario_prefix=()
run_scenario() {  # window-manager script args...
  local wm="$1" script="$2" result=0
  shift 2
  echo "-- $(basename "$script") on a virtual X server, window manager: $wm"
  start_x || { status=1; return; }
  if [ "$wm" = openbox ]; then
    start_openbox || { stop_x; status=1; return; }
  fi
  timeout --kill-after=10 180 "${scenario_prefix[@]}" bash "$script" "$@" || result=$?
  [ "$result" -ne 124 ] || echo "FAIL: $(basename "$script") did not finish within 180 s" >&2
  stop_x
  [ "$result" -eq 0 ] || status=$result
}
