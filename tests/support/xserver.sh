# shellcheck shell=bash
# Private virtual X servers for the scripts that drive windows, sourced by
# them. Xvfb picks a free display itself and says which (-displayfd), so
# scripts running at the same time never race for a display number.
#
#   xserver_start DIR SCREEN [XVFB-ARG...]
#       Starts Xvfb with one SCREEN (width x height) 24-bit screen and
#       exports DISPLAY. DIR (which must exist) keeps its display number and log.
#   xserver_start_openbox DIR
#       Starts openbox with its default settings on that server and waits
#       until it manages the screen.
#   xserver_stop
#       Ends the window manager, then the X server.

xserver_pid=""
xserver_wm_pid=""

xserver_start() {
  local dir="$1" screen="$2"
  shift 2
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp "$@" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xserver_pid=$!
  # The number is written once the server is ready.
  for _ in $(seq 1 200); do
    grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null && break
    kill -0 "$xserver_pid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; return 1; }
    sleep 0.05
  done
  grep -q '^[0-9][0-9]*$' "$dir/display" || { echo "FAIL: Xvfb gave no display number" >&2; return 1; }
  DISPLAY=":$(cat "$dir/display")"
  export DISPLAY
}

xserver_start_openbox() {
  local dir="$1"
  XDG_CONFIG_HOME="$dir/config" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  xserver_wm_pid=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$xserver_wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$dir/openbox.log" >&2
  echo "FAIL: openbox did not start" >&2
  return 1
}

# The X server goes last: helpers and programs on it end with it.
xserver_stop() {
  local pid
  for pid in "$xserver_wm_pid" "$xserver_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  xserver_wm_pid="" xserver_pid=""
}
