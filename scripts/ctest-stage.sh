#!/usr/bin/env bash
# Runs one stage of the tests with CTest and says how many it ran:
#   ctest-stage.sh NAME CTEST_ARGUMENTS...
# A stage that finds no tests fails (a build folder configured without its
# tests must never pass as green), and so does one that a test fails.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 NAME CTEST_ARGUMENTS..." >&2; exit 2; }
name="$1"; shift
count="$(ctest "$@" -N | sed -n 's/^Total Tests: //p')"
echo "== $name: ${count:-0} tests"
status=0
ctest --no-tests=error "$@" || status=$?
if [ "$status" -eq 0 ]; then
  echo "== $name: ${count:-0} tests passed"
else
  echo "== $name: FAILED (ctest status $status, ${count:-0} tests)" >&2
fi
exit "$status"
