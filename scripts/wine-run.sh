#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix:
#   wine-run.sh PREFIX PROGRAM.exe [ARGS...]
#   wine-run.sh PREFIX --stop        ends the prefix's Wine server
# The prefix is made on first use. Wine's server and its background services
# are started here with their output closed (one caller at a time, the others
# wait), so that a caller reading the program's output sees it end when the
# program ends; the server stays a minute for the next program. Wine's own
# messages are silenced, and no add-on installer is asked for.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX PROGRAM [ARGS...] | $0 PREFIX --stop" >&2; exit 2; }
prefix="$(realpath -m "$1")"; shift

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export WINEARCH=win64
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
[ -x "$wine" ] || { echo "wine-run.sh: $wine not found (Debian package wine64)" >&2; exit 127; }

if [ "$1" = --stop ]; then
  "$server" -k 2>/dev/null || true
  exit 0
fi

if ! "$server" -k0 2>/dev/null; then
  mkdir -p "$prefix"  # the server starts in it, before Wine fills it
  (
    flock 9
    if ! "$server" -k0 2>/dev/null; then
      "$server" -p60 </dev/null >/dev/null 2>&1 || true
      # The first run makes the prefix; later ones only start the services.
      "$wine" wineboot </dev/null >/dev/null 2>&1 || true
    fi
  ) 9>"$prefix.lock"
fi
exec "$wine" "$@"
