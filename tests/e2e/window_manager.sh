#!/usr/bin/env bash
# Under a window manager, which frames every window: the main window, the
# error notices and the About window stand where their frames belong, and
# a link the desktop cannot open brings up "Failed to execute!" centred on
# the screen by its frame.
#   window_manager.sh PROGRAM
# DISPLAY must name an X server with a window manager running on it
# (scripts/e2e.sh starts one).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=xdriver.sh
. "$here/xdriver.sh"

program="$1"
begin_scenario "$program"

# The desktop's opener, as the program finds it on PATH, fails every link.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 3\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
keskor_pid=$!

expect_frame_at() {  # what window x y
  [ "$FRAME_X,$FRAME_Y" = "$3,$4" ] || fail "the $1's frame is at $FRAME_X,$FRAME_Y, expected $3,$4"
  echo "   $1 frame at $FRAME_X,$FRAME_Y (${FRAME_W}x$FRAME_H)"
}

step "the main window's frame stands where the window was designed to"
main="$(wait_for_window '^Keskor$')"
poll has_frame "$main" || fail "the window manager put no frame around the main window"
frame_geometry "$main"
expect_frame_at "main window" "$main" 228 141
main_x=$FRAME_X main_y=$FRAME_Y main_w=$FRAME_W main_h=$FRAME_H
poll has_focus "$main" || fail "the main window did not take the keyboard focus"

step "sides 1, 2, 3: the notice's frame at the main window's corner + (110, 80)"
type_text $'1\t2\t3'
keys Return
notice="$(wait_for_window '^Error$')"
poll has_frame "$notice" || fail "the window manager put no frame around the notice"
frame_geometry "$notice"
expect_frame_at "notice" "$notice" $((main_x + 110)) $((main_y + 80))
keys Return
wait_until_gone '^Error$'

step "the About window's first showing is centred over the main window by the frames"
poll has_focus "$main" || fail "the focus did not come back to the main window"
keys alt+h a
about="$(wait_for_window '^About')"
poll has_frame "$about" || fail "the window manager put no frame around the About window"
frame_geometry "$about"
# Half the difference of the outer sizes, truncated toward zero.
expect_frame_at "About window" "$about" \
  $((main_x + (main_w - FRAME_W) / 2)) $((main_y + (main_h - FRAME_H) / 2))

step "a link the opener fails brings up 'Failed to execute!' centred on the screen by its frame"
# The web link's label spans the About window's width, 80 to 97 pixels down.
xdotool mousemove --window "$about" 100 88 click 1
failed="$(wait_for_window '^Error$')"
poll has_frame "$failed" || fail "the window manager put no frame around the error dialog"
frame_geometry "$failed"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
expect_frame_at "error dialog" "$failed" $(((screen_w - FRAME_W) / 2)) $(((screen_h - FRAME_H) / 2))
keys Return
wait_until_gone '^Error$'
poll has_visible_window '^About' || fail "the About window closed with the error dialog"
xdotool windowactivate --sync "$about" 2>/dev/null || true
poll has_focus "$about" || fail "the About window did not take the keyboard focus back"
keys Return
wait_until_gone '^About'

step "Ctrl+X ends the program"
poll has_focus "$main" || fail "the focus did not come back to the main window"
quit_with_ctrl_x
echo "PASS"
