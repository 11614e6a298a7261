#!/usr/bin/env bash
# End-to-end test of what a screen reader gets from the installed
# calculator: installs a build tree into a fresh temporary prefix, starts a
# private virtual X server and session bus, and reads the program through
# the accessibility bus while working it with keys
# (tests/e2e/accessibility.sh); with "screen-reader", has a real screen
# reader (Orca) listen instead (tests/e2e/screen_reader.sh), and keeps what
# it said in BUILD_DIR/screen-reader-speech.txt.
#   scripts/e2e-accessibility.sh [BUILD_DIR] [screen-reader]  (default: build)
# Needs Xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi, and orca for
# the screen reader (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree at $build" >&2; exit 1; }

# shellcheck source=../tests/e2e/harness.sh
. "$root/tests/e2e/harness.sh"

# The session bus, and with it the accessibility bus it starts, ends with
# the scenario. Its services keep desktop settings in memory and their files
# in the temporary folder.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
mkdir -p "$work/home"
scenario_prefix=(env HOME="$work/home" GSETTINGS_BACKEND=memory dbus-run-session --)
scenario="$root/tests/e2e/accessibility.sh"
if [ "${2:-}" = screen-reader ]; then
  scenario="$root/tests/e2e/screen_reader.sh"
  export KESKOR_SPEECH_LOG="$build/screen-reader-speech.txt"
fi
run_scenario none "$scenario" "$prefix/bin/keskor" \
  2> >(grep -v 'Failed to set fd limit' >&2)
exit "$status"
