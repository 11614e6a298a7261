#!/usr/bin/env bash
# End-to-end test of the Windows program under Wine: a private virtual X
# display with openbox, keys and clicks from xdotool, and the windows' texts
# read back by keskor-window-texts (WM_GETTEXT from another Windows program).
#   e2e.sh KESKOR.EXE KESKOR-WINDOW-TEXTS.EXE WINEPREFIX [--window-fonts]
# With --window-fonts the prefix gets Wine's own fonts first; without, the
# windows run without their font, as for a user who lacks it (the face in
# its place is sized in WindowFontTest).
# Works a calculation in each mode, white read-only fields, the arrow keys in
# both radio groups, Enter, Esc and Alt accelerators, the
# error notice's place, the About window's version and web link, F1's help
# window (its place, every topic from its list, Esc), a shortcut held back
# under the modal About window, the drawing window (Ctrl+D and View >
# Drawing, following Calculate and Clear without taking the focus, Save As
# through the system's dialog), and Ctrl+X ending the program with status 0.
set -euo pipefail
[ $# -eq 3 ] || { [ $# -eq 4 ] && [ "$4" = --window-fonts ]; } ||
  { echo "usage: $0 KESKOR.EXE KESKOR-WINDOW-TEXTS.EXE WINEPREFIX [--window-fonts]" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"; peek="$2"; prefix="$3"
wine_run="$root/scripts/wine-run.sh"
mkdir -p "$prefix"

# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
# shellcheck source=window-peek.sh
. "$root/tests/windows/window-peek.sh"
xdir="$(mktemp -d)"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  xserver_stop
  "$wine_run" "$prefix" --stop
  rm -rf "$xdir"
}
trap cleanup EXIT
xserver_start "$xdir" 1024x768
xserver_start_openbox "$xdir"

# Clicks the middle of the child at a client position, or with a text.
click_at() {
  local centre
  centre="$(texts "$1" | awk -F'\t' -v at="$2" '$3 == at || $5 == at { print $4; exit }')"
  [ -n "$centre" ] || fail "'$1' has no control at '$2'"
  xdotool mousemove "${centre%,*}" "${centre#*,}" click 1
  sleep 0.3
}

# A link is handed over to the desktop through Wine's browser bridge, which
# calls xdg-open: a stand-in on PATH writes down what it was given.
handover="$(mktemp -d)"
trap 'cleanup; rm -rf "$handover"' EXIT
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/handed"\n' "$handover" >"$handover/xdg-open"
chmod +x "$handover/xdg-open"
export PATH="$handover:$PATH"

# The prefix is made (slowly, once) before the program starts.
texts Keskor >/dev/null
[ "${4:-}" = --window-fonts ] && "$root/scripts/wine-window-fonts.sh" "$prefix"
"$wine_run" "$prefix" "$program" >/dev/null 2>&1 &
app=$!
wait_shown Keskor
sleep 1

echo "-- SSS: 3, 4, 5 by keys, Enter is Calculate"
click_at Keskor 64,16
typed 3; keys Tab; typed 4; keys Tab; typed 5; keys Return
expect_text Keskor 232,120 6
expect_text Keskor 232,152 3
expect_text Keskor 64,112 36.869897645844
texts Keskor | grep -q $'^Static\t1\t200,184\t.*\tThis is a right triangle\\.$' || fail "the right-angle notice is not shown"

echo "-- read-only fields are white, as the other fields"
for at in 232,120 232,152; do
  centre="$(texts Keskor | awk -F'\t' -v at="$at" '$3 == at { print $4; exit }')"
  colour="$(import -window root -crop "1x1+${centre%,*}+$((${centre#*,} - 4))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)"
  [ "$colour" = "#FFFFFF" ] || fail "the read-only field at $at is $colour, not white"
done

echo "-- arrow keys select in both radio groups"
expect_checked() {
  for _ in $(seq 1 25); do
    texts Keskor | grep -qx "checked"$'\t'"$1" && return 0
    sleep 0.2
  done
  fail "'$1' is not selected"
}
keys alt+s Up     # the base: B (the right angle's) -> A
expect_checked "Base A"
keys Down         # A -> B
expect_checked "Base B"
keys alt+t Down   # the mode: SSS -> SSA, with its guidance
expect_text Keskor 352,120 'Enter:\r\nSide A\r\nSide B\r\nAngle a'
keys Up           # SSA -> SSS
expect_text Keskor 352,120 'Enter:\r\nSide A\r\nSide B\r\nSide C'

echo "-- SSA: 5, 4 and 90 degrees"
click_at Keskor SSA
keys Escape  # Clear, the cancel button
expect_text Keskor 232,120 ""
texts Keskor | grep -q $'^Static\t0\t200,184\t' || fail "Clear left the right-angle notice"
typed 5; keys Tab; typed 4
click_at Keskor 64,112
typed 90; keys Return
expect_text Keskor 64,80 3
expect_text Keskor 232,152 4
expect_text Keskor 352,120 'Enter:\r\nSide A\r\nSide B\r\nAngle a'

echo "-- SAA: 2, 60 and 60 degrees"
click_at Keskor SAA
keys Escape
typed 2
click_at Keskor 64,112
typed 60; keys Tab; typed 60; keys Return
expect_text Keskor 232,120 1.73205080756888
expect_text Keskor 64,48 2

echo "-- the error notice at the main window's left + 110 and top + 80"
click_at Keskor SSS
keys alt+l  # Clear by its accelerator
expect_text Keskor 232,120 ""
keys alt+a  # Side A's label hands the focus to its field
typed 1; keys Tab; typed 1; keys Tab; typed 3; keys Return
wait_shown Error
read -r _ main_left main_top _ < <(texts Keskor | head -n1)
read -r _ box_left box_top _ < <(texts Error | head -n1)
[ "$box_left" = $((main_left + 110)) ] && [ "$box_top" = $((main_top + 80)) ] ||
  fail "the notice is at $box_left,$box_top; the main window at $main_left,$main_top"
texts Error | grep -q $'\tThat is not a real triangle!$' || fail "the notice's text is wrong"
keys Return
wait_gone Error

echo "-- About: the version from the program's own version resource"
keys alt+h; keys a
wait_shown About...
texts About... | grep -q $'\tVersion 1\\.0\\.0\\.1$' || fail "the About window shows no 'Version 1.0.0.1'"
link="$(texts About... | awk -F'\t' '$5 ~ /^http:\/\// { print $5; exit }')"
[ -n "$link" ] || fail "the About window shows no web link"
click_at About... "$link"
for _ in $(seq 1 100); do [ -s "$handover/handed" ] && break; sleep 0.1; done
[ "$(cat "$handover/handed" 2>/dev/null)" = "$link" ] ||
  fail "the link reached xdg-open as '$(cat "$handover/handed" 2>/dev/null)', not '$link'"
keys ctrl+x  # the main window's shortcut is idle under the modal window
sleep 1
kill -0 "$app" 2>/dev/null || fail "Ctrl+X acted under the modal About window"
keys Return  # Ok, its default button
wait_gone About...

echo "-- F1: the help window beside the main window, its topic list leading to every topic"
click_at Keskor 64,16
keys F1
wait_shown "Keskor Help"
# The topic's text (the rich edit control) and the list's selected item.
help_text() { texts "Keskor Help" | awk -F'\t' 'tolower($1) ~ /^richedit/ { print $5; exit }'; }
expect_topic() {
  local want="$1" got="" text=""
  for _ in $(seq 1 25); do
    got="$(texts "Keskor Help" | awk -F'\t' '$1 == "selected" { print $2; exit }')"
    text="$(help_text)"
    [ "$got" = "$want" ] && [ "${text#"$want"}" != "$text" ] && return 0
    sleep 0.2
  done
  fail "the help window selects '$got' and shows '${text:0:60}', not topic '$want'"
}
expect_topic "Keskor: solving a triangle"
[ "$(texts "Keskor Help" | grep -c $'^item\t')" = 5 ] || fail "the topic list does not hold the five topics"
help_text | grep -q '• Choose what you know' || fail "topic 1 shows no bulleted items"
read -r _ main_left main_top main_right main_bottom < <(texts Keskor | head -n1)
read -r _ help_left help_top help_right help_bottom < <(texts "Keskor Help" | head -n1)
echo "main window $main_left,$main_top-$main_right,$main_bottom; help window $help_left,$help_top-$help_right,$help_bottom"
[ "$help_left" -ge 0 ] && [ "$help_top" -ge 0 ] && [ "$help_right" -le 1024 ] && [ "$help_bottom" -le 768 ] ||
  fail "the help window is not wholly on the screen"
# Beside the main window; where nothing beside it fits, over it with its fields left in sight.
[ "$help_left" -ge "$main_right" ] || [ "$help_right" -le "$main_left" ] || [ "$help_top" -ge "$main_bottom" ] ||
  [ "$help_bottom" -le "$main_top" ] || [ "$help_left" = $((main_left + 200)) ] ||
  fail "the help window covers the main window's fields"
for topic in "The three solving modes" "The fields" "Keys" "Messages"; do
  keys Down  # the list has the focus
  expect_topic "$topic"
done
keys Home
expect_topic "Keskor: solving a triangle"
keys Escape
wait_gone "Keskor Help"

echo "-- Esc closes the help window from its text too"
click_at Keskor 64,16
keys F1
wait_shown "Keskor Help"
expect_topic "Keskor: solving a triangle"
keys Tab Escape
wait_gone "Keskor Help"

echo "-- Ctrl+D: the drawing beside the main window follows Calculate and Clear, the main window keeping the focus"
click_at Keskor SSS
click_at Keskor 64,16
keys ctrl+d
wait_shown "Keskor Drawing"
# The picture's text alternative is its window's text.
drawing_text() { texts "Keskor Drawing" | awk -F'\t' '$1 == "KeskorPaintBox" { print $5; exit }'; }
expect_drawing() {
  local got=""
  for _ in $(seq 1 25); do
    got="$(drawing_text)"
    [ "${got#"$1"}" != "$got" ] && return 0
    sleep 0.2
  done
  fail "the drawing says '$got', not '$1...'"
}
keys Escape
typed 3; keys Tab; typed 4; keys Tab; typed 5; keys Return  # into the main window: it kept the focus
expect_text Keskor 232,120 6
expect_drawing "Triangle with side A 3, side B 4, side C 5;"
read -r _ main_left main_top main_right main_bottom < <(texts Keskor | head -n1)
read -r _ drawing_left drawing_top drawing_right drawing_bottom < <(texts "Keskor Drawing" | head -n1)
echo "main window $main_left,$main_top-$main_right,$main_bottom; drawing $drawing_left,$drawing_top-$drawing_right,$drawing_bottom"
[ "$drawing_left" -ge 0 ] && [ "$drawing_top" -ge 0 ] && [ "$drawing_right" -le 1024 ] && [ "$drawing_bottom" -le 768 ] ||
  fail "the drawing window is not wholly on the screen"
[ "$drawing_left" -ge $((main_left + 200)) ] || [ "$drawing_right" -le "$main_left" ] ||
  fail "the drawing window covers the main window's fields"
keys Escape
expect_text Keskor 232,120 ""
expect_drawing "Nothing to draw: the fields are empty."

echo "-- Alt+F4 hides the drawing; View > Drawing shows it again, the main window keeping the focus"
xdotool search --name '^Keskor Drawing$' windowactivate --sync >/dev/null 2>&1 || true
keys alt+F4
wait_gone "Keskor Drawing"
kill -0 "$app" 2>/dev/null || fail "closing the drawing window ended the program"
click_at Keskor 64,16
keys alt+v; keys d
wait_shown "Keskor Drawing"
typed 3; keys Tab; typed 4; keys Tab; typed 5; keys Return
expect_text Keskor 232,120 6
expect_drawing "Triangle with side A 3, side B 4, side C 5;"

echo "-- Save As (Ctrl+S) in the drawing window writes the SVG and the PNG through the system's dialog"
saved="$(mktemp -d)"
save_drawing_as() {  # file
  xdotool search --name '^Keskor Drawing$' windowactivate --sync >/dev/null 2>&1 || true
  keys ctrl+s
  wait_shown "Save Drawing As"
  keys ctrl+a
  typed "Z:${1//\//\\}"; keys Return  # the dialog takes the path with backslashes only
  wait_gone "Save Drawing As"
  for _ in $(seq 1 50); do [ -s "$1" ] && return 0; sleep 0.1; done
  fail "nothing was saved as $1"
}
save_drawing_as "$saved/drawing.svg"
save_drawing_as "$saved/drawing.png"
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); assert r.tag.endswith("}svg"), r.tag' \
  "$saved/drawing.svg" || fail "the saved SVG does not parse"
grep -q '>B = 4<' "$saved/drawing.svg" || fail "the saved SVG is not the triangle 3, 4, 5"
[ "$(head -c 8 "$saved/drawing.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the saved PNG is no PNG"
read -r png_w png_h < <(identify -format '%w %h\n' "$saved/drawing.png")
# The window shows the same: the picture fills the client area below the menu bar.
read -r _ drawing_left drawing_top drawing_right drawing_bottom < <(texts "Keskor Drawing" | head -n1)
centre="$(texts "Keskor Drawing" | awk -F'\t' '$1 == "KeskorPaintBox" { print $4; exit }')"
import -window root -crop "${png_w}x${png_h}+$((${centre%,*} - png_w / 2))+$((${centre#*,} - png_h / 2))" +repage "$saved/shown.png"
differing="$(compare -metric AE "$saved/drawing.png" "$saved/shown.png" null: 2>&1)" || true
echo "saved ${png_w}x$png_h PNG: $differing pixels differ from the window"
[ "${differing%%.*}" -le 0 ] 2>/dev/null || fail "the saved PNG differs from the window in $differing pixels"
rm -rf "$saved"
click_at Keskor 64,16

echo "-- Ctrl+X in an edit field ends the program with status 0"
click_at Keskor 64,48
typed 7; keys ctrl+x
status=0
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+X did not end the program"
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS"
