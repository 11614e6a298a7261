# Shared by the end-to-end runners (scripts/e2e*.sh), sourced after
# `root` and `build` are set: a temporary folder, the build installed into
# a fresh prefix there, private virtual X servers with an optional window
# manager, and one scenario script run per X server.

work="$(mktemp -d "${TMPDIR:-/tmp}/keskor-e2e.XXXXXX")"
# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
stop_x() { xserver_stop; }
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
  xserver_start "$work" "${XVFB_SCREEN:-1024x768}" -dpi 96 || return 1
  echo "   DISPLAY=$DISPLAY"
}
start_openbox() { xserver_start_openbox "$work"; }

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
