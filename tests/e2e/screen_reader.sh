#!/usr/bin/env bash
# A real screen reader (Orca) listens to the calculator while keys work it:
# its speech goes to its debug file, and each step waits for what a person
# would hear. After 3, 4, 5 and Enter it announces the right-angle notice;
# Tab then walks every control, and each field is heard by its name and
# with its whole text; an error notice is read when it opens; a new solving
# mode is heard with its guidance; the drawing window's picture, reached
# with a click, is read by its text alternative.
#   screen_reader.sh PROGRAM
# DISPLAY must name a running X server and DBUS_SESSION_BUS_ADDRESS a
# private session bus (scripts/e2e-accessibility.sh provides both).
# What was heard is kept in $KESKOR_SPEECH_LOG when that is set, and the
# screen reader's whole debug file in $KESKOR_ORCA_DEBUG_COPY.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=xdriver.sh
. "$here/xdriver.sh"

program="$1"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
begin_scenario "$program"

# The screen reader's settings stay in the scenario's folder, and desktop
# settings in memory (the session bus's services should have been started
# with GSETTINGS_BACKEND=memory too).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
speech="$work/orca.debug"
orca_pid=""  # script(1), whose child is Orca
# Orca will not start while another Orca of the same user runs, so the
# scenario waits for one still ending, and ends its own before it returns.
other_orca() {
  pgrep -u "$(id -u)" -x orca
}
no_other_orca() {
  [ -z "$(other_orca)" ]
}
stop_orca() {
  # It says goodbye on SIGTERM; one that hangs over that is killed.
  if [ -n "$orca_pid" ]; then
    local reader
    for reader in $(pgrep -P "$orca_pid" -x orca); do
      kill "$reader" 2>/dev/null || true
      poll has_ended "$reader" || kill -KILL "$reader" 2>/dev/null || true
    done
    kill "$orca_pid" 2>/dev/null || true
    poll has_ended "$orca_pid" || kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
  fi
  orca_pid=""
}
keep_speech() {
  local result=$?
  stop_orca
  [ -z "${KESKOR_ORCA_DEBUG_COPY:-}" ] || cp "$speech" "$KESKOR_ORCA_DEBUG_COPY" || true
  [ -z "${KESKOR_SPEECH_LOG:-}" ] || heard_since 0 >"$KESKOR_SPEECH_LOG" 2>/dev/null || true
  [ "$result" -eq 0 ] || { echo "   heard:" >&2; heard_since 0 | sed 's/^/   | /' >&2; }
  end_scenario "$result"
}
trap keep_speech EXIT

# What the screen reader said after a mark (a line of its debug file), one
# utterance a line, with its line number in front. Its lines read
#   TIME - SPEECH OUTPUT: 'Side A text.'{'established': False}
utterances() {  # mark
  [ -f "$speech" ] || return 0
  awk -v from="$1" 'NR > from && /SPEECH OUTPUT: \x27/ {
      s = $0; sub(/\r$/, "", s); sub(/^.*SPEECH OUTPUT: \x27/, "", s)
      if (!sub(/\x27 ?\{.*$/, "", s)) sub(/\x27[^\x27]*$/, "", s)
      sub(/ +$/, "", s); print NR "\t" s }' "$speech"
}
heard_since() {  # mark
  utterances "$1" | cut -f2-
}
mark() { wc -l <"$speech"; }
said_since() {  # mark line
  heard_since "$1" | grep -qxF -- "$2"
}
# Waits until each line has been said after the mark, in this order.
hear() {  # mark line...
  local from="$1" line
  shift
  for line in "$@"; do
    poll said_since "$from" "$line" ||
      fail "the screen reader did not say '$line' (heard: $(heard_since "$from" | paste -sd'|'))"
    from="$(utterances "$from" | awk -F'\t' -v want="$line" '$2 == want { print $1; exit }')"
  done
}
# The speech that follows a key, once the screen reader has gone quiet.
settle() {
  local before now
  now=$(mark)
  while :; do
    before=$now
    sleep 0.6
    now=$(mark)
    [ "$now" != "$before" ] || break
  done
}

step "the screen reader starts"
# Its debug file is written in blocks unless it is a terminal: it gets a
# terminal of its own from script(1), which copies it to the file at once.
poll no_other_orca || fail "another Orca of this user is running (process $(other_orca | paste -sd' '))"
script -qfec "exec orca -u '$work/orca-settings' --debug-file=/dev/tty" "$speech" >/dev/null 2>&1 </dev/null &
orca_pid=$!
hear 0 "Screen reader on."
# What a desktop does when it turns its screen reader on: programs that start
# now join the accessibility bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
  fail "the accessibility bus did not take the screen reader's setting"

# Unlike the AT-SPI test, nothing forces the bridge on: the running screen
# reader turns it on, as on a desktop.
QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
keskor_pid=$!
main="$(wait_for_window '^Keskor$')"
poll has_focus "$main" || fail "the main window did not take the keyboard focus"
hear 0 "Keskor frame." "Side A text."

step "3, 4, 5 and Enter: the right-angle notice is announced"
at=$(mark)
type_text $'3\t4\t5'
keys Return
hear "$at" "notification This is a right triangle."
settle

step "Tab through every control: each field by name, with its whole text"
# Tab, then what is heard: the control, then (for a field) its text.
tab_stop() {  # heading [text]
  local at
  at=$(mark)
  keys Tab
  hear "$at" "$@"
  settle
  echo "   $(heard_since "$at" | grep -vx 'tab' | paste -sd' ')"
}
# The focus stays in side C after Enter.
tab_stop "Angle a text." "36.869897645844 selected."
tab_stop "Angle b text." "53.130102354156 selected."
tab_stop "Angle c text." "90 selected."
tab_stop "Base panel."
tab_stop "Triangle panel."
tab_stop "Calculate push button."
tab_stop "Clear push button."
tab_stop "Exit push button."
tab_stop "Area read only text." "6 selected."
tab_stop "Height: read only text." "3 selected."
tab_stop "Side A text." "3 selected."

step "an error notice is read when it opens"
keys Escape
settle
at=$(mark)
type_text $'1\t2\t10'
keys Return
hear "$at" "alert Error." "That is not a real triangle!" "OK push button."
settle
keys Return
settle

step "another solving mode is heard, and then its guidance"
at=$(mark)
keys alt+t Down
hear "$at" "Triangle." "SSA." "selected radio button" "Enter: Side A, Side B, Angle a."
settle

step "the drawing window's picture is read by its text alternative"
at=$(mark)
keys Up
hear "$at" "SSS." "Enter: Side A, Side B, Side C."
settle
keys Escape ctrl+d
drawing="$(wait_for_window '^Keskor Drawing$')"
poll has_focus "$main" || fail "the drawing window took the focus"
type_text $'3\t4\t5'
keys Return
settle
poll has_focus "$main" || fail "the drawing window took the focus when it drew the triangle"
# Clicked, as a person moves to it.
at=$(mark)
xdotool mousemove --window "$drawing" 200 200 click 1
poll has_focus "$drawing" || fail "a click did not give the drawing window the focus"
alternative="Triangle with side A 3, side B 4, side C 5; angle a 36.869897645844 degrees, angle b"
alternative="$alternative 53.130102354156 degrees, angle c 90 degrees; right angle at c; base B, height 3, area 6."
hear "$at" "Keskor Drawing frame." "$alternative image."
settle
echo "   $(heard_since "$at" | paste -sd' ')"
at=$(mark)
xdotool windowfocus "$main"
poll has_focus "$main" || fail "the main window did not take the focus back"
hear "$at" "Keskor frame."
settle

stop_orca
quit_with_ctrl_x
echo "PASS"
