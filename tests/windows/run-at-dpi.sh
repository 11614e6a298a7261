#!/usr/bin/env bash
# Runs a Windows program under Wine on a private virtual X display, in a
# prefix of its own whose screen has the given pixels per inch (Wine's
# LogPixels), making the prefix first:
#   run-at-dpi.sh PREFIX DPI PROGRAM.exe [ARGS...]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 PREFIX DPI PROGRAM [ARGS...]" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="$1" dpi="$2"; shift 2
[[ "$dpi" =~ ^[0-9]+$ ]] && [ "$dpi" -ge 96 ] && [ "$dpi" -le 480 ] ||
  { echo "run-at-dpi.sh: DPI must be a number from 96 to 480, not '$dpi'" >&2; exit 2; }
run="$root/scripts/wine-run.sh"
mkdir -p "$prefix"

# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
xdir="$(mktemp -d)"
cleanup() {
  "$run" "$prefix" --stop
  xserver_stop
  rm -rf "$xdir"
}
trap cleanup EXIT
xserver_start "$xdir" 1280x1024

"$run" "$prefix" --start
# Wine reads the user's setting, else the machine's; both are set.
"$run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$run" "$prefix" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$run" "$prefix" "$@"
