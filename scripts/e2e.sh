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

# shellcheck source=../tests/e2e/harness.sh
. "$root/tests/e2e/harness.sh"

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

echo "-- the installed program refuses a display it cannot open, plainly"
# platform | DISPLAY | what standard error says; the status is 1 for each
while IFS='|' read -r platform display expected; do
  result=0 platform_setting=(-u QT_QPA_PLATFORM)
  [ -z "$platform" ] || platform_setting=("QT_QPA_PLATFORM=$platform")
  # shellcheck disable=SC2059  # the display's escapes are meant
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${platform_setting[@]}" DISPLAY="$(printf "$display")" \
    "$prefix/bin/keskor" >"$work/display.out" 2>"$work/display.err" || result=$?
  [ "$result" -eq 1 ] || { echo "FAIL: DISPLAY=$display ($platform) ended with status $result, expected 1" >&2; exit 1; }
  [ "$(cat "$work/display.err")" = "$expected" ] ||
    { echo "FAIL: DISPLAY=$display ($platform) said '$(cat "$work/display.err")', expected '$expected'" >&2; exit 1; }
  echo "   $expected"
done <<'CASES'
xcb|:77|keskor: cannot open display :77
||keskor: cannot open display (DISPLAY is not set)
|:77|keskor: cannot open display :77
xcb|:77\033]0;owned\007\033[2J|keskor: cannot open display :77\x1b]0;owned\x07\x1b[2J
CASES

run_scenario none "$root/tests/e2e/main_window.sh" \
  "$prefix/bin/keskor" "$prefix/share/applications/$app_id.desktop"
run_scenario openbox "$root/tests/e2e/window_manager.sh" "$prefix/bin/keskor"
XVFB_SCREEN=1280x1024 run_scenario none "$root/tests/e2e/scaled_screen.sh" "$prefix/bin/keskor"
exit "$status"
