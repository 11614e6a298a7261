#!/usr/bin/env bash
# Puts Wine's own fonts (Debian's fonts-wine: "MS Sans Serif" and the other
# faces Windows has) into a Wine prefix, making the prefix first if needed:
#   wine-window-fonts.sh PREFIX
# Wine does not copy them into a new prefix; without them the windows get a
# wider sans face in their place, as a user without the window font would.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
root="$(cd "$(dirname "$0")/.." && pwd)"
fonts=/usr/share/wine/fonts
[ -f "$fonts/sserife.fon" ] || { echo "wine-window-fonts.sh: $fonts/sserife.fon not found (Debian package fonts-wine)" >&2; exit 1; }
"$root/scripts/wine-run.sh" "$1" --start
target="$(realpath -m "$1")/drive_c/windows/Fonts"
mkdir -p "$target"
cp -n "$fonts"/*.fon "$fonts"/*.ttf "$target/"
