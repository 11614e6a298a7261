#!/usr/bin/env bash
# The Windows drawing window's pictures against the kept ones: runs
# keskor-drawing-pictures.exe under Wine on a private virtual X display and
# compares each picture with ImageMagick, allowing for anti-aliasing only
# (as tests/Unit1/drawings is compared on Linux).
#   drawing_pictures.sh PICTURES.EXE WINEPREFIX OUTPUT_DIR KEPT_DIR
# With KESKOR_UPDATE_DRAWINGS=1 the kept pictures are written anew.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 PICTURES.EXE WINEPREFIX OUTPUT_DIR KEPT_DIR" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1" prefix="$2" output="$3" kept="$4"
wine_run="$root/scripts/wine-run.sh"
mkdir -p "$prefix" "$output"

# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
xdir="$(mktemp -d)"
cleanup() {
  xserver_stop
  "$wine_run" "$prefix" --stop
  rm -rf "$xdir"
}
trap cleanup EXIT
xserver_start "$xdir" 1024x768

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$output"/*.png
# Wine takes the folder the program starts in as its current one.
(cd "$output" && "$wine_run" "$prefix" "$program" .) || fail "keskor-drawing-pictures.exe failed"
status=0
for name in right obtuse flat thin; do
  shot="$output/$name.png"
  [ -s "$shot" ] || fail "no picture $shot"
  if [ "${KESKOR_UPDATE_DRAWINGS:-}" = 1 ]; then
    cp "$shot" "$kept/$name.png"
  fi
  # Pixels that differ by more than the fuzz: anti-aliasing may move a few.
  differing="$(compare -metric AE -fuzz 20% "$shot" "$kept/$name.png" "$output/$name-diff.png" 2>&1)" || true
  [[ "$differing" =~ ^[0-9.e+]+$ ]] || fail "$name: compare failed: $differing"
  if [ "${differing%%.*}" -gt 150 ]; then
    echo "FAIL: $name: $differing pixels differ from $kept/$name.png; see $output/$name-diff.png" >&2
    status=1
  else
    echo "   $name: $differing pixels differ"
  fi
done
exit "$status"
