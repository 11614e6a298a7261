#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the optimised build first,
# then the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets built with clang, each run briefly on its saved corpus,
# then the end-to-end test in both builds, the Debian package check, and last
# the Windows stage (scripts/test-windows.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run test fuzz package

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

# The fuzz targets: every library they link is instrumented too.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESKOR_FUZZ=ON -DKESKOR_BUILD_TESTS=OFF -DKESKOR_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-fuzz" -j "$jobs" --target keskor_fuzzers
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs" --label-regex fuzz

# Last, once every other test has passed: the installed program driven
# through a real X server, optimised and then under the sanitizers.
ctest --test-dir "$root/build" --output-on-failure --timeout 300 --label-regex e2e
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --timeout 300 --label-regex e2e

# The Debian package made from the tested optimised build: lintian, then
# installed, used and purged in a clean Debian 12 root of its own.
"$root/scripts/check-deb.sh" "$root/build"

# After every Linux stage: the Windows cross build, its tests under Wine.
"$root/scripts/test-windows.sh"
