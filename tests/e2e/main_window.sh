#!/usr/bin/env bash
# Works the calculator's main window through a real X server the way a
# person would: typing the known values, pressing Enter, reading the
# results back through the clipboard, answering an error notice, opening
# the drawing beside it (which leaves it the focus), saving the drawing as
# SVG and PNG through the file dialog, and leaving with Ctrl+X.
#   main_window.sh PROGRAM [DESKTOP_ENTRY]
# DISPLAY must name a running X server (scripts/e2e.sh starts one).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=xdriver.sh
. "$here/xdriver.sh"

program="$1"
desktop_entry="${2:-}"
begin_scenario "$program"

QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
keskor_pid=$!

step "the main window appears where it was designed to"
main="$(wait_for_window '^Keskor$')"
window_geometry "$main"
[ "$WIN_X,$WIN_Y" = "228,141" ] || fail "main window at $WIN_X,$WIN_Y, expected 228,141"
[ "$WIN_W" = 444 ] || fail "main window $WIN_W pixels wide, expected 444"
poll has_focus "$main" || fail "the main window did not take the keyboard focus"

if [ -n "$desktop_entry" ]; then
  step "the window's class is the one the desktop entry names"
  wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"
  xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "WM_CLASS is $(xprop -id "$main" WM_CLASS), the desktop entry expects $wm_class"
fi

step "the window carries the program's icon"
xprop -id "$main" _NET_WM_ICON | grep -q "Icon (48 x 48)" || fail "the main window has no 48x48 icon"

# The right-angle notice is the only navy text in the strip of the window
# below the height field and between the angle fields and the guidance.
notice_pixels() {
  window_geometry "$main"
  count_colour "$main" 176 $((WIN_H - 30)) 172 30 '#000080'
}
notice_shown() { [ "$(notice_pixels)" -gt 0 ]; }
notice_hidden() { [ "$(notice_pixels)" -eq 0 ]; }

step "three sides 3, 4, 5 (the focus starts in side A)"
type_text $'3\t4\t5'
keys Return
expect_field angleA 36.869897645844
expect_field angleB 53.130102354156
expect_field angleC 90
expect_field area 6
# The right angle at c moved the base to side B: the height is side A.
expect_field height 3
poll notice_shown || fail "the right-angle notice is not shown for sides 3, 4, 5"

step "Esc, from the height field, clears every field, hides the notice and gives side A the focus"
focus_field height
keys Escape
marker=24680
type_text "$marker"
expect_field sideA "$marker"   # typed into an empty, focused side A
for field in sideB sideC angleA angleB angleC area height; do
  expect_field_empty "$field" "$marker"
done
poll notice_hidden || fail "Esc left the right-angle notice shown"

step "sides 2, 3, 4 keep the base the right angle chose"
keys alt+a ctrl+a; type_text $'2\t3\t4'
keys Return
expect_field angleC 104.47751218593
expect_field area 2.90473750965556
# 2.90473750965556 with Base A; 1.93649167310371 is the height to side B.
expect_field height 1.93649167310371
keys Escape

step "two sides and an angle: 6, 7 and 25 degrees, height to Base A"
keys alt+t Down   # the solving mode: SSS -> SSA
keys alt+s Up     # the base: B -> A
keys alt+a; type_text $'6\t7\t\t25'
keys Return
expect_field sideC 11.5641445894502
expect_field angleB 29.5415526237851
expect_field angleC 125.458447376215
expect_field area 17.1052653971905
expect_field height 5.70175513239684
poll notice_hidden || fail "the right-angle notice shows for 6, 7 and 25 degrees"

step "one side and two angles: 10, 45 and 60 degrees"
keys alt+t Down   # SSA -> SAA
keys Escape
type_text $'10\t\t\t45\t60'
keys Return
expect_field sideB 12.2474487139159
expect_field sideC 13.6602540378444
expect_field angleC 75
expect_field area 59.150635094611
expect_field height 11.8301270189222

step "10, 30 and 60 degrees make a right angle at c"
keys alt+c Tab ctrl+a; type_text 30   # angle a
keys Return
expect_field sideB 17.3205080756888
expect_field angleC 90
expect_field height 10   # Base B, chosen by the right angle
poll notice_shown || fail "the right-angle notice is not shown for 10, 30 and 60 degrees"

step "angles of 100 and 80 degrees bring up an error notice; Enter dismisses it"
keys alt+c Tab ctrl+a; type_text 100
keys Tab ctrl+a; type_text 80
keys Return
notice="$(wait_for_window '^Error')"
window_geometry "$notice"
[ "$WIN_X,$WIN_Y" = "338,221" ] ||
  fail "the error notice is at $WIN_X,$WIN_Y, expected the main window's corner + (110, 80) = 338,221"
poll has_focus "$notice" || fail "the error notice did not take the keyboard focus"
title="$(xdotool getwindowname "$notice")"
[ "$title" = Error ] || fail "the error notice is captioned '$title', expected 'Error'"
keys Return
wait_until_gone '^Error'
# The rejected run wrote nothing but hid the right-angle notice, and the
# main window takes keys again.
expect_field sideB 17.3205080756888
expect_field angleA 100
poll notice_hidden || fail "the right-angle notice stayed after the rejected run"

step "Help > About shows the About window; Enter presses its Ok button"
keys alt+h a
about="$(wait_for_window '^About')"
title="$(xdotool getwindowname "$about")"
[ "$title" = "About..." ] || fail "the About window is captioned '$title', expected 'About...'"
poll has_focus "$about" || fail "the About window did not take the keyboard focus"
keys Return
wait_until_gone '^About'
poll has_focus "$main" || fail "the focus did not come back to the main window"

step "F1 opens the installed help file"
keys F1
help="$(wait_for_window '^Keskor Help$')"
[ "$(xdotool getwindowname "$help")" = "Keskor Help" ] || fail "the help window shows no help file"
# Beside the main window and on the screen: the input fields (the window's
# left 170 pixels) stay in sight.
window_geometry "$main"
main_x=$WIN_X main_y=$WIN_Y main_h=$WIN_H
window_geometry "$help"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
(( WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= screen_w && WIN_Y + WIN_H <= screen_h )) ||
  fail "the help window at $WIN_X,$WIN_Y (${WIN_W}x$WIN_H) is not wholly on the screen"
(( WIN_X >= main_x + 170 || WIN_X + WIN_W <= main_x || WIN_Y >= main_y + main_h || WIN_Y + WIN_H <= main_y )) ||
  fail "the help window at $WIN_X,$WIN_Y (${WIN_W}x$WIN_H) covers the main window's fields"
echo "   help window at $WIN_X,$WIN_Y"
step "Esc closes the help window; F1 brings it back"
xdotool windowfocus "$help"
poll has_focus "$help" || fail "the help window did not take the focus"
keys Escape
wait_until_gone '^Keskor Help$'
xdotool windowfocus "$main"
poll has_focus "$main" || fail "the main window did not take the focus back"
keys F1
help="$(wait_for_window '^Keskor Help$')"
# Back to the main window. With no window manager on this display, nobody
# hands the focus over on a click, so xdotool does what one would.
xdotool windowfocus "$main"
poll has_focus "$main" || fail "a click did not bring the focus back to the main window"

step "Ctrl+D shows the drawing on the screen; the main window keeps the focus and its keys"
keys ctrl+d
drawing="$(wait_for_window '^Keskor Drawing$')"
window_geometry "$drawing"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
(( WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= screen_w && WIN_Y + WIN_H <= screen_h )) ||
  fail "the drawing window at $WIN_X,$WIN_Y (${WIN_W}x$WIN_H) is not wholly on the screen"
poll has_focus "$main" || fail "the drawing window took the focus"
keys Escape   # Clear, which the drawing follows
type_text 13579
expect_field sideA 13579
poll has_focus "$main" || fail "the drawing window took the focus when it changed"

step "3, 4, 5 and Enter: the drawing shows the triangle, its base (side B) in blue"
keys alt+t Up Up   # the solving mode: SAA -> SSS
keys Escape
type_text $'3\t4\t5'
keys Return
expect_field area 6
base_drawn() {
  window_geometry "$drawing"
  [ "$(count_colour "$drawing" 0 0 "$WIN_W" "$WIN_H" '#0066CC')" -gt 0 ]
}
poll base_drawn || fail "the drawing window does not show the base of 3, 4, 5"
poll has_focus "$main" || fail "the drawing window took the focus when it drew the triangle"

# Ctrl+S in the drawing window, the name typed into the dialog's name field
# over the name it offers, and Enter.
save_drawing_as() {  # file
  xdotool windowfocus "$drawing"
  poll has_focus "$drawing" || fail "the drawing window did not take the focus"
  keys ctrl+s
  local dialog
  dialog="$(wait_for_window '^Save Drawing As$')"
  xdotool windowfocus "$dialog"
  poll has_focus "$dialog" || fail "the save dialog did not take the focus"
  keys ctrl+a
  type_text "$1"
  keys Return
  wait_until_gone '^Save Drawing As$'
  poll test -s "$1" || fail "nothing was saved as $1"
}

step "Save As (Ctrl+S) writes an SVG that parses and a PNG that is the window's picture"
save_drawing_as "$work/drawing.svg"
python3 - "$work/drawing.svg" <<'PY' || fail "the saved SVG does not parse as an SVG drawing of 3, 4, 5"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
texts = [text.text for text in root.iter("{http://www.w3.org/2000/svg}text")]
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
assert "B = 4" in texts, texts
PY
save_drawing_as "$work/drawing.png"
read -r png_w png_h < <(identify -format '%w %h\n' "$work/drawing.png")
# The paint box fills the window below its menu bar.
window_geometry "$drawing"
import -window "$drawing" "$work/drawing-window.png"
convert "$work/drawing-window.png" -gravity SouthWest -crop "${png_w}x${png_h}+0+0" +repage "$work/drawing-shown.png"
differing="$(compare -metric AE "$work/drawing.png" "$work/drawing-shown.png" null: 2>&1)" || true
[ "$differing" = 0 ] || fail "the saved PNG (${png_w}x$png_h) differs from the window (${WIN_W}x$WIN_H) in $differing pixels"
echo "   saved $(stat -c %s "$work/drawing.svg") bytes of SVG and a ${png_w}x$png_h PNG of $(stat -c %s "$work/drawing.png") bytes"
xdotool windowfocus "$main"
poll has_focus "$main" || fail "the main window did not take the focus back"

step "Ctrl+X ends the program with exit status 0"
quit_with_ctrl_x
echo "PASS"
