#!/usr/bin/env bash
# Tries the README's two commands the way a new user meets them: in one fresh
# clone of the committed project on a clean Debian 12 root, first the run
# command until the window's first paint, then the test command, which must
# still run every test of its optimised stage (and of the other stages it
# is given). Prints how long each command took, downloads included.
#   check-readme-commands.sh FRESH_MACHINE.SH [STAGE...]    as root
# FRESH_MACHINE.SH makes the clean root (a debootstrap chroot); the stages
# are scripts/test.sh's, all of them when none is named.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" != --inside ]; then
  [ $# -ge 1 ] || { echo "usage: $0 FRESH_MACHINE.SH [STAGE...]" >&2; exit 2; }
  fresh="$1"; shift
  exec "$fresh" "$root" -- scripts/check-readme-commands.sh --inside "$@" </dev/null
fi
shift

fail() { echo "FAIL: $*" >&2; exit 1; }
log="$(mktemp -d)"
started=$(date +%s)
QT_QPA_PLATFORM=offscreen KESKOR_REPORT_FIRST_PAINT=1 scripts/run.sh >"$log/run.log" 2>&1 &
run=$!
until grep -q '^first-paint ' "$log/run.log"; do
  kill -0 "$run" 2>/dev/null || { cat "$log/run.log" >&2; fail "scripts/run.sh ended before the first paint"; }
  sleep 1
done
run_seconds=$(($(date +%s) - started))
kill "$run"
wait "$run" 2>/dev/null || true
echo "== scripts/run.sh: first paint after $run_seconds s"

started=$(date +%s)
status=0
scripts/test.sh "$@" 2>&1 | tee "$log/test.log" || status=$?
test_seconds=$(($(date +%s) - started))
echo "== scripts/test.sh $*: status $status after $test_seconds s"
[ "$status" -eq 0 ] || fail "the test command failed"
grep -Eq '^== optimised build: [1-9][0-9]* tests passed$' "$log/test.log" ||
  fail "after the run command, the test command's optimised stage ran no tests"
echo "PASS: run command (first paint in $run_seconds s), then test command ($test_seconds s)"
