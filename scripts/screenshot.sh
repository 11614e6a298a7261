#!/usr/bin/env bash
# Starts the built calculator under a virtual X display and saves PNGs of
# its main window, its About window and an error notice over the main window,
# at the screen's own scale and again at 1.5 and 2 device pixels to the
# window pixel (as on high-DPI screens).
#   scripts/screenshot.sh [output.png] [program]
# Defaults: keskor-main-window.png in the current directory, build/src/app/keskor.
# The other two pictures go beside the first: for keskor-main-window.png they
# are keskor-about-window.png and keskor-error-notice.png (for any other
# name.png: name-about-window.png and name-error-notice.png). The scaled
# shots add -1.5x and -2x to each name (keskor-main-window-2x.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-keskor-main-window.png}")"
program="$(realpath -m "${2:-$root/build/src/app/keskor}")"
[ -x "$program" ] || { echo "no program at $program: build it first (scripts/run.sh or cmake --build build --target keskor)" >&2; exit 1; }
stem="${out%.png}"
stem="${stem%-main-window}"
about_out="$stem-about-window.png"
error_out="$stem-error-notice.png"

inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program="$1"; out="$2"; about_out="$3"; error_out="$4"
export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Waits (at most about 10 s) for a visible window whose name matches.
wait_for_window() {
  local id=""
  for _ in $(seq 1 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named '$1' appeared" >&2
  return 1
}
wait_until_focused() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "window $1 did not take the keyboard focus" >&2
  return 1
}

main="$(wait_for_window '^Keskor$')"
wait_until_focused "$main"
sleep 0.5  # let it paint
import -window "$main" "$out"

# Help > About, through the menu's keys; Enter presses its Ok button.
xdotool key alt+h a
about="$(wait_for_window '^About')"
wait_until_focused "$about"
sleep 0.5
import -window "$about" "$about_out"
xdotool key Return
wait_until_focused "$main"

# Sides 1, 2, 3 make no triangle. The notice is captured together with the
# main window, so that its place shows too.
xdotool type --delay 15 $'1\t2\t3'
xdotool key Return
notice="$(wait_for_window '^Error')"
wait_until_focused "$notice"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/M&/p')"
eval "$(xdotool getwindowgeometry --shell "$notice" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/N&/p')"
left=$((MX < NX ? MX : NX)); top=$((MY < NY ? MY : NY))
right=$((MX + MWIDTH > NX + NWIDTH ? MX + MWIDTH : NX + NWIDTH))
bottom=$((MY + MHEIGHT > NY + NHEIGHT ? MY + MHEIGHT : NY + NHEIGHT))
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$error_out"
xdotool key Return
INNER
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash "$inner" "$program" "$out" "$about_out" "$error_out"
echo "saved $out, $about_out and $error_out"
for scale in 1.5 2; do
  suffix="-${scale}x"
  scaled=("${out%.png}$suffix.png" "${about_out%.png}$suffix.png" "${error_out%.png}$suffix.png")
  QT_SCALE_FACTOR="$scale" xvfb-run -a -s "-screen 0 1920x1200x24 -dpi 96" \
    bash "$inner" "$program" "${scaled[@]}"
  echo "saved ${scaled[0]}, ${scaled[1]} and ${scaled[2]}"
done
