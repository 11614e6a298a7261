#!/usr/bin/env bash
# End-to-end test of what a screen reader gets from the installed
# calculator: installs a build tree into a fresh temporary prefix, starts a
# private virtual X server and session bus, and reads the program through
# the accessibility bus while working it with keys
# (tests/e2e/accessibility.sh).
#   scripts/e2e-accessibility.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi
# (scripts/setup-debian.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree at $build" >&2; exit 1; }

# shellcheck source=../tests/e2e/harness.sh
. "$root/tests/e2e/harness.sh"

# The session bus, and with it the accessibility bus it starts, ends with
# the scenario.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
scenario_prefix=(dbus-run-session --)
run_scenario none "$root/tests/e2e/accessibility.sh" "$prefix/bin/keskor" \
  2> >(grep -v 'Failed to set fd limit' >&2)
exit "$status"
