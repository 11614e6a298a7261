#!/usr/bin/env bash
# Starts the calculator with its accessibility bridge on and has a
# screen reader's view of it checked (accessibility.py), then leaves with
# Ctrl+X.
#   accessibility.sh PROGRAM
# DISPLAY must name a running X server and DBUS_SESSION_BUS_ADDRESS a
# private session bus (scripts/e2e-accessibility.sh provides both).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=xdriver.sh
. "$here/xdriver.sh"

program="$1"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
begin_scenario "$program"

step "starting the accessibility bus"
# The program joins the accessibility bus only if it is there when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  fail "the accessibility bus did not start"

# Without a screen reader running, the bridge is off unless asked for.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/log" 2>&1 &
keskor_pid=$!
main="$(wait_for_window '^Keskor$')"
poll has_focus "$main" || fail "the main window did not take the keyboard focus"

# The system's own Python: the accessibility bindings are Debian packages.
/usr/bin/python3 "$here/accessibility.py" "$keskor_pid"

step "Ctrl+X ends the program with exit status 0"
quit_with_ctrl_x
echo "PASS"
