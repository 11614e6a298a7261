# Helpers that work a running program the way a person does: keys and
# clicks through xdotool, field text read back through the clipboard with
# xclip. Sourced by the scenario scripts; DISPLAY must name the X server.
#
# Every wait polls with a deadline instead of sleeping a fixed time.

E2E_WAIT_SECONDS="${E2E_WAIT_SECONDS:-15}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

step() {
  echo "-- $*"
}

# Checks the display and the program a scenario is given, and makes its
# scratch folder `work`. On exit the program started as `keskor_pid`, if
# still running, is ended and the folder removed.
begin_scenario() {  # program
  [ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set"
  [ -x "$1" ] || fail "no program at $1"
  keskor_pid=""
  work="$(mktemp -d)"
  trap end_scenario EXIT
  trap 'exit 143' TERM INT
}

# Takes the scenario's status when a handler of its own calls it.
end_scenario() {
  local result=${1:-$?}
  if [ -n "$keskor_pid" ] && kill -0 "$keskor_pid" 2>/dev/null; then
    kill "$keskor_pid" 2>/dev/null || true
    wait "$keskor_pid" 2>/dev/null || true
  fi
  # A failed scenario shows what the program printed, which often says why.
  if [ "$result" -ne 0 ] && [ -s "$work/log" ]; then
    echo "   the program's output:" >&2
    sed 's/^/   | /' "$work/log" >&2
  fi
  rm -rf "$work"
}

# Leaves with Ctrl+X, as a user would, and checks that the program ends
# with exit status 0 (the scenario fails, and shows its output, when not).
quit_with_ctrl_x() {
  keys ctrl+x
  poll has_ended "$keskor_pid" || fail "the program is still running after Ctrl+X"
  local status=0
  wait "$keskor_pid" || status=$?
  keskor_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Runs "$@" every 50 ms until it succeeds or the wait runs out.
poll() {
  local deadline=$((SECONDS + E2E_WAIT_SECONDS))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

visible_window() {  # name pattern; prints the first visible window's id
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}

has_visible_window() {
  [ -n "$(visible_window "$1")" ]
}

has_no_visible_window() {
  [ -z "$(visible_window "$1")" ]
}

wait_for_window() {  # name pattern; prints the window id
  poll has_visible_window "$1" || fail "no window named '$1' appeared"
  visible_window "$1"
}

has_focus() {  # window
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

wait_until_gone() {  # name pattern
  poll has_no_visible_window "$1" || fail "the window named '$1' did not go away"
}

# True once the process has ended (a child that has not been waited for
# yet lingers as a zombie).
has_ended() {  # pid
  local _pid _comm state
  [ -r "/proc/$1/stat" ] || return 0
  read -r _pid _comm state _ <"/proc/$1/stat" || return 0
  [ "$state" = Z ]
}

keys() {
  xdotool key --clearmodifiers "$@"
}

type_text() {
  xdotool type --clearmodifiers --delay 15 -- "$1"
}

clipboard() {
  timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Puts a text of our own on the clipboard, so that a copy the program has
# not made yet cannot be mistaken for a stale one. xclip keeps serving it in
# the background until the program takes the clipboard over.
clipboard_sentinel=""
set_clipboard_sentinel() {
  clipboard_sentinel="e2e-sentinel-$RANDOM$RANDOM"
  printf '%s' "$clipboard_sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
}

clipboard_changed() {
  local now
  now="$(clipboard)" || return 1
  [ "$now" != "$clipboard_sentinel" ]
}

# The keys that put the focus on a field of the main window. The angle,
# area and height fields have no accelerator of their own, so the focus
# walks there along the tab order from the nearest one that has.
field_keys() {
  case "$1" in
    sideA)  echo "alt+a" ;;
    sideB)  echo "alt+b" ;;
    sideC)  echo "alt+c" ;;
    angleA) echo "alt+c Tab" ;;
    angleB) echo "alt+c Tab Tab" ;;
    angleC) echo "alt+c Tab Tab Tab" ;;
    area)   echo "alt+a shift+Tab shift+Tab" ;;
    height) echo "alt+a shift+Tab" ;;
    *) fail "unknown field $1" ;;
  esac
}

focus_field() {
  # shellcheck disable=SC2046  # one word per key
  keys $(field_keys "$1")
}

# Focuses a field, selects its whole text and copies it. Ctrl+C, not
# Ctrl+X: Ctrl+X is the program's Exit shortcut.
copy_field() {
  focus_field "$1"
  keys ctrl+a ctrl+c
}

read_field() {  # field; prints its text (which must not be empty)
  set_clipboard_sentinel
  copy_field "$1"
  poll clipboard_changed || fail "field $1: nothing was copied (is it empty, or a dialog open?)"
  clipboard
}

expect_field() {  # field expected-text
  local got
  got="$(read_field "$1")"
  [ "$got" = "$2" ] || fail "field $1 shows '$got', expected '$2'"
  echo "   $1 = $got"
}

# An empty field copies nothing, so the clipboard keeps what the program
# copied last. The caller makes sure that was a text no field holds.
# Keys reach the program before xclip's request for the clipboard does,
# and the program answers in that order, so no wait is needed.
expect_field_empty() {  # field text-copied-last
  copy_field "$1"
  local got
  got="$(clipboard)" || fail "the clipboard could not be read"
  [ "$got" = "$2" ] || fail "field $1 holds '$got', expected it empty"
  echo "   $1 is empty"
}

# Counts the pixels of one colour in a rectangle of a window.
count_colour() {  # window x y width height colour-hex
  import -window "$1" -crop "$4x$5+$2+$3" +repage png:- 2>/dev/null |
    convert png:- -format %c histogram:info:- |
    awk -v c="$6" 'toupper($0) ~ toupper(c) { n += $1 } END { print n + 0 }'
}

window_geometry() {  # window; sets WIN_X WIN_Y WIN_W WIN_H
  eval "$(xdotool getwindowgeometry --shell "$1" |
          sed -n 's/^X=/WIN_X=/p; s/^Y=/WIN_Y=/p; s/^WIDTH=/WIN_W=/p; s/^HEIGHT=/WIN_H=/p')"
}

# The frame a window manager put around a window: _NET_FRAME_EXTENTS, set
# once the window is framed.
has_frame() {  # window
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]'
}

# The window's outer rectangle on the screen, frame included.
frame_geometry() {  # window; sets FRAME_X FRAME_Y FRAME_W FRAME_H
  local left right top bottom x y w h
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  read -r x y w h < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
         END {print x, y, w, h}')
  FRAME_X=$((x - ${left:-0})) FRAME_Y=$((y - ${top:-0}))
  FRAME_W=$((w + ${left:-0} + ${right:-0})) FRAME_H=$((h + ${top:-0} + ${bottom:-0}))
}
