#!/usr/bin/env bash
# Starts the built calculator under a virtual X display and saves a PNG of
# its main window.
#   scripts/screenshot.sh [output.png] [program]
# Defaults: keskor-main-window.png in the current directory, build/src/app/keskor.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-keskor-main-window.png}")"
program="$(realpath -m "${2:-$root/build/src/app/keskor}")"
[ -x "$program" ] || { echo "no program at $program: build it first (scripts/run.sh or cmake --build build --target keskor)" >&2; exit 1; }

inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program="$1"; out="$2"
export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# Wait (at most about 10 s) for the window to be mapped.
for _ in $(seq 1 100); do
  id="$(xdotool search --sync --onlyvisible --name '^Keskor$' 2>/dev/null | head -n1 || true)"
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "${id:-}" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5  # let it paint
import -window "$id" "$out"
INNER
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash "$inner" "$program" "$out"
echo "saved $out"
