#!/usr/bin/env bash
# The Windows program on a dense screen under Wine: a prefix with Wine's own
# fonts whose LogPixels is DPI, on a private virtual X display with openbox.
#   e2e-dpi.sh KESKOR.EXE KESKOR-WINDOW-TEXTS.EXE WINEPREFIX DPI PICTURES
# Checks that the fields, the results and the right-angle notice sit where
# the design puts them scaled by DPI/96, that the error notice is placed by
# the scaled offsets from the main window and the About window centred over
# it, and keeps pictures of the main, About, drawing and help windows as
# PICTURES-main-window.png, -about.png, -drawing.png and -help.png.
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 KESKOR.EXE KESKOR-WINDOW-TEXTS.EXE WINEPREFIX DPI PICTURES" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1" peek="$2" prefix="$3" dpi="$4" pictures="$5"
[[ "$dpi" =~ ^[0-9]+$ ]] && [ "$dpi" -ge 96 ] && [ "$dpi" -le 480 ] ||
  { echo "e2e-dpi.sh: DPI must be a number from 96 to 480, not '$dpi'" >&2; exit 2; }
wine_run="$root/scripts/wine-run.sh"
mkdir -p "$prefix" "$(dirname "$pictures")"

# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
# shellcheck source=window-peek.sh
. "$root/tests/windows/window-peek.sh"
xdir="$(mktemp -d)"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  "$wine_run" "$prefix" --stop
  xserver_stop
  rm -rf "$xdir"
}
trap cleanup EXIT
xserver_start "$xdir" 1600x1200
xserver_start_openbox "$xdir"

# A design length at DPI, rounded as the program rounds it.
scaled() { echo $((($1 * dpi + 48) / 96)); }
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
picture() {
  local id
  id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
  [ -n "$id" ] || fail "no window '$1' to take a picture of"
  import -frame -window "$id" "$2"
  echo "picture: $2"
}

"$root/scripts/wine-window-fonts.sh" "$prefix"
# Wine reads the user's setting, else the machine's; both are set.
"$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$wine_run" "$prefix" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$wine_run" "$prefix" "$program" >/dev/null 2>&1 &
app=$!
wait_shown Keskor
sleep 1

echo "-- at $dpi pixels per inch: the fields and results where the design puts them, scaled"
side_a="$(scaled 64),$(scaled 16)"
texts Keskor | grep -q "^Edit"$'\t'"1"$'\t'"$side_a"$'\t' || fail "no field at $side_a"
centre="$(texts Keskor | awk -F'\t' -v at="$side_a" '$3 == at { print $4; exit }')"
xdotool mousemove "${centre%,*}" "${centre#*,}" click 1
sleep 0.3
typed 3; keys Tab; typed 4; keys Tab; typed 5; keys Return
expect_text Keskor "$(scaled 232),$(scaled 120)" 6
expect_text Keskor "$(scaled 232),$(scaled 152)" 3
expect_text Keskor "$(scaled 64),$(scaled 112)" 36.869897645844
texts Keskor | grep -q "^Static"$'\t'"1"$'\t'"$(scaled 200),$(scaled 184)"$'\t'".*"$'\t'"This is a right triangle\\.$" ||
  fail "the right-angle notice is not shown at its scaled place"
picture Keskor "$pictures-main-window.png"

echo "-- the error notice at the main window's left + 110 and top + 80, scaled"
keys alt+l
expect_text Keskor "$(scaled 232),$(scaled 120)" ""
keys alt+a
typed 1; keys Tab; typed 1; keys Tab; typed 3; keys Return
wait_shown Error
read -r _ main_left main_top main_right main_bottom < <(texts Keskor | head -n1)
read -r _ box_left box_top _ < <(texts Error | head -n1)
# The main window's corner in the design's pixels may round by one.
near "$box_left" $((main_left + $(scaled 110))) 1 && near "$box_top" $((main_top + $(scaled 80))) 1 ||
  fail "the notice is at $box_left,$box_top; the main window at $main_left,$main_top"
keys Return
wait_gone Error

echo "-- About centred over the main window"
keys alt+h; keys a
wait_shown About...
read -r _ about_left about_top about_right about_bottom < <(texts About... | head -n1)
echo "main window $main_left,$main_top-$main_right,$main_bottom; About $about_left,$about_top-$about_right,$about_bottom"
near $((about_left + about_right)) $((main_left + main_right)) 4 &&
  near $((about_top + about_bottom)) $((main_top + main_bottom)) 4 ||
  fail "the About window is not centred over the main window"
sleep 0.5
picture About... "$pictures-about.png"
keys Return
wait_gone About...

echo "-- the drawing window and the help window"
keys ctrl+d
wait_shown "Keskor Drawing"
sleep 0.5
picture "Keskor Drawing" "$pictures-drawing.png"
xdotool search --onlyvisible --name '^Keskor$' windowactivate --sync 2>/dev/null || true
keys F1
wait_shown "Keskor Help"
sleep 0.5
picture "Keskor Help" "$pictures-help.png"
keys Escape
wait_gone "Keskor Help"

xdotool search --onlyvisible --name '^Keskor$' windowactivate --sync 2>/dev/null || true
keys ctrl+x
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+X did not end the program"
app=""
echo "PASS"
