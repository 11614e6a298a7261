#!/usr/bin/env bash
# Under a window manager, which frames every window: the main window, the
# error notices and the About window stand where their frames belong, the
# notices and the About window are dialogs of the window that opened them,
# and a link the desktop cannot open brings up "Failed to execute!" centred
# on the screen by its frame.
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

# What the window manager is told about a window and what it lets the user
# do with it: the owner it stays with, its type, the Motif hints' functions
# and decorations, and openbox's allowed actions.
transient_for() {  # window; prints the owner's id in decimal, or nothing
  local owner
  owner="$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
  [ -z "$owner" ] || echo $((owner))
}
motif_field() {  # window index (1 functions, 2 decorations); prints it in decimal
  local value
  value="$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | cut -d, -f$(($2 + 1)) | tr -d ' ')"
  echo $((${value:-0}))
}
allows() {  # window action
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2\b"
}
# Motif bits: functions minimize 8, maximize 16; decorations minimize 32, maximize 64.
expect_main_window_hints() {  # window
  [ -z "$(transient_for "$1")" ] || fail "the main window is transient for another window"
  xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' ||
    fail "the main window is $(xprop -id "$1" _NET_WM_WINDOW_TYPE), expected a normal window"
  (( $(motif_field "$1" 1) & 8 && $(motif_field "$1" 2) & 32 )) || fail "the main window offers no minimize"
  (( !($(motif_field "$1" 1) & 16) && !($(motif_field "$1" 2) & 64) )) || fail "the main window offers maximize"
  allows "$1" MINIMIZE || fail "openbox does not let the main window be minimized"
  ! allows "$1" MAXIMIZE_HORZ && ! allows "$1" RESIZE || fail "openbox lets the fixed main window be resized or maximized"
  echo "   main window: normal, minimize without maximize"
}
expect_dialog_of() {  # what window owner
  [ "$(transient_for "$2")" = "$(($3))" ] ||
    fail "the $1 is transient for '$(transient_for "$2")', expected its owner $(($3))"
  xprop -id "$2" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG\b' ||
    fail "the $1 is $(xprop -id "$2" _NET_WM_WINDOW_TYPE), expected a dialog"
  (( !($(motif_field "$2" 1) & 24) && !($(motif_field "$2" 2) & 96) )) ||
    fail "the $1 asks for minimize or maximize ($(xprop -id "$2" _MOTIF_WM_HINTS))"
  ! allows "$2" MAXIMIZE_HORZ && ! allows "$2" RESIZE || fail "openbox lets the $1 be resized or maximized"
  echo "   $1: a dialog of its owner, no minimize or maximize asked for"
}
is_iconic() {  # window
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}
# Openbox lets any window be minimized, whatever its hints say; a dialog
# then takes its owner with it (and comes back with it), so a modal dialog
# never hides on its own and leaves its owner on screen, waiting.
# The outer frame window openbox put around a window: "x y width height".
frame_window_geometry() {  # window
  local frame
  frame="$(xwininfo -tree -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
  xwininfo -id "$frame" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
         END {print x, y, w, h}'
}
frame_is() {  # window "x y width height"
  [ "$(frame_window_geometry "$1")" = "$2" ]
}
expect_minimized_only_with_owner() {  # what window owner
  local before
  before="$(frame_window_geometry "$2")"
  xdotool windowminimize "$2"
  poll is_iconic "$2" || poll is_iconic "$3" || fail "minimizing the $1 did nothing"
  is_iconic "$3" || fail "the $1 was minimized away from its owner"
  # As from a task bar: the owner is activated, and comes back with the dialog.
  xdotool windowactivate "$3" 2>/dev/null || true
  # Openbox animates the frame back to its place.
  poll frame_is "$2" "$before" || fail "the $1 did not come back with its owner ($(frame_window_geometry "$2"))"
  ! is_iconic "$2" || fail "the $1 stayed minimized when its owner came back"
  poll has_focus "$2" || fail "the $1 did not take the keyboard focus back from its owner"
  echo "   minimizing the $1 took its owner along; both came back, the $1 in front"
}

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
expect_main_window_hints "$main"

step "sides 1, 2, 3: the notice's frame at the main window's corner + (110, 80)"
type_text $'1\t2\t3'
keys Return
notice="$(wait_for_window '^Error$')"
poll has_frame "$notice" || fail "the window manager put no frame around the notice"
frame_geometry "$notice"
expect_frame_at "notice" "$notice" $((main_x + 110)) $((main_y + 80))
expect_dialog_of "notice" "$notice" "$main"
expect_minimized_only_with_owner "notice" "$notice" "$main"
keys Return
wait_until_gone '^Error$'

step "text that is no number: the error report, captioned with the title, is a dialog of the main window"
poll has_focus "$main" || fail "the focus did not come back to the main window"
keys alt+a ctrl+a
type_text abc
keys Return
report_shown() { [ -n "$(xdotool search --onlyvisible --name '^Keskor$' 2>/dev/null | grep -vx "$main" | head -n1)" ]; }
report_gone() { ! report_shown; }
poll report_shown || fail "no error report appeared for 'abc'"
report="$(xdotool search --onlyvisible --name '^Keskor$' | grep -vx "$main" | head -n1)"
expect_dialog_of "error report" "$report" "$main"
keys Return
poll report_gone || fail "the error report did not go away"
keys alt+a ctrl+a BackSpace

step "the About window's first showing is centred over the main window by the frames"
poll has_focus "$main" || fail "the focus did not come back to the main window"
keys alt+h a
about="$(wait_for_window '^About')"
poll has_frame "$about" || fail "the window manager put no frame around the About window"
frame_geometry "$about"
# Half the difference of the outer sizes, truncated toward zero.
expect_frame_at "About window" "$about" \
  $((main_x + (main_w - FRAME_W) / 2)) $((main_y + (main_h - FRAME_H) / 2))
expect_dialog_of "About window" "$about" "$main"
expect_minimized_only_with_owner "About window" "$about" "$main"

step "a link the opener fails brings up 'Failed to execute!' centred on the screen by its frame"
# The web link's label spans the About window's width, 80 to 97 pixels down.
xdotool mousemove --window "$about" 100 88 click 1
failed="$(wait_for_window '^Error$')"
poll has_frame "$failed" || fail "the window manager put no frame around the error dialog"
frame_geometry "$failed"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
expect_frame_at "error dialog" "$failed" $(((screen_w - FRAME_W) / 2)) $(((screen_h - FRAME_H) / 2))
expect_dialog_of "error dialog" "$failed" "$about"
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
