#!/usr/bin/env bash
# On a scaled screen (QT_SCALE_FACTOR 2, 1280 x 1024 device pixels) the main
# window opens wholly on screen and its text is drawn at the scaled size:
# a line of caption text stands more than 14 device pixels tall, not the 11
# of the unscaled bitmap font.
#   scaled_screen.sh PROGRAM
# DISPLAY must name an X server with a 1280 x 1024 screen (scripts/e2e.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=xdriver.sh
. "$here/xdriver.sh"

program="$1"
begin_scenario "$program"

QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
keskor_pid=$!

step "the main window opens wholly on the screen"
main="$(wait_for_window '^Keskor$')"
poll has_focus "$main" || fail "the main window did not take the keyboard focus"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
read -r x y w h < <(xwininfo -id "$main" |
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
       END {print x, y, w, h}')
echo "   main window at $x,$y, ${w}x$h on a ${screen_w}x$screen_h screen"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
  fail "the main window runs off the screen"

step "the captions are drawn at the scaled size"
sleep 0.5  # let it paint
# The angle captions ("Angle a" ...: plain, no accelerator) in the lower
# half of the window, 8 to 57 window pixels from the left: the tallest run
# of rows that hold dark ink is one line of text.
import -window "$main" -crop "98x$((h / 2))+16+$((h / 2))" +repage png:- 2>/dev/null |
  convert png:- -colorspace Gray -threshold 40% txt:- |
  awk -F'[,:]' 'NR > 1 && /#000000|black/ { dark[$2] = 1 }
                END { run = best = 0
                      for (y = 0; y < '"$h"'; y++) { run = (y in dark) ? run + 1 : 0; if (run > best) best = run }
                      print best }' >"$work/run"
tallest="$(cat "$work/run")"
echo "   tallest line of ink: $tallest device pixels"
[ "$tallest" -gt 14 ] || fail "the captions are drawn $tallest device pixels tall, at the unscaled size"

keys ctrl+x
poll has_ended "$keskor_pid" || fail "the program is still running after Ctrl+X"
keskor_pid=""
echo "PASS"
