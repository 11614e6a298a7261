#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the optimised build first,
# then the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh"

export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=60000   # a forgotten modal dialog fails, not hangs
jobs="$(nproc)"

build_and_test() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 --label-exclude e2e
}

build_and_test "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build_and_test "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESKOR_SANITIZE="address;undefined" -DKESKOR_BUILD_BENCHMARKS=OFF

# Last, once every other test has passed: the installed program driven
# through a real X server (optimised build only).
ctest --test-dir "$root/build" --output-on-failure --timeout 300 --label-regex e2e
