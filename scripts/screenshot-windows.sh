#!/usr/bin/env bash
# Starts the Windows build of the calculator under Wine on a virtual X
# display with a window manager, and saves a PNG of its main window.
#   scripts/screenshot-windows.sh [output.png] [build-dir | unpacked-zip-folder]
# Defaults: keskor-windows-main-window.png in the current directory,
# build-windows (scripts/test-windows.sh makes it). Given the folder of the
# unpacked zip, its keskor.exe is started, with a prefix beside the folder.
# Needs Xvfb, openbox, xdotool, ImageMagick and Wine (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-keskor-windows-main-window.png}")"
build="$(realpath -m "${2:-$root/build-windows}")"
program="$build/src/app/keskor.exe"
prefix="$build/wineprefix-screenshot"
if [ -f "$build/keskor.exe" ]; then
  program="$build/keskor.exe"
  prefix="$(dirname "$build")/wineprefix-screenshot"
fi
[ -f "$program" ] || { echo "no program at $program: build it first (scripts/test-windows.sh)" >&2; exit 1; }

# shellcheck source=../tests/support/xserver.sh
. "$root/tests/support/xserver.sh"
xdir="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  xserver_stop
  rm -rf "$xdir"
}
trap cleanup EXIT
xserver_start "$xdir" 1024x768
xserver_start_openbox "$xdir"

mkdir -p "$prefix"
"$root/scripts/wine-window-fonts.sh" "$prefix"  # the picture shows the real window font
"$root/scripts/wine-run.sh" "$prefix" "$program" >/dev/null 2>&1 &
pids+=("$!")

id=""
for _ in $(seq 1 600); do  # Wine's first start in a new prefix takes a while
  id="$(xdotool search --onlyvisible --name '^Keskor$' 2>/dev/null | head -n1 || true)"
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1  # the first paint
import -frame -window "$id" "$out"  # with the window manager's title bar
"$root/scripts/wine-run.sh" "$prefix" --stop
echo "$out"
