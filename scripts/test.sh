#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, in stages:
#   layout      every tracked C++ source follows .clang-format
#   optimised   the optimised build and its tests
#   sanitizers  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz        the fuzz targets built with clang, each run briefly on its saved corpus
#   e2e         the installed program through a real X server, in both builds
#   package     the Debian package made from the optimised build, in a clean root
#   windows     the Windows cross build, its zip and installer under Wine (scripts/test-windows.sh)
# With no stage named, all of them, in that order (what CI runs); naming
# stages runs only those (e2e and package use the builds the optimised and
# sanitizer stages leave). Each test stage says how many tests it ran, and a
# stage that finds none fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
all_stages=(layout optimised sanitizers fuzz e2e package windows)
[ $# -gt 0 ] || set -- "${all_stages[@]}"
for name in "$@"; do
  [[ " ${all_stages[*]} " == *" $name "* ]] || { echo "usage: $0 [${all_stages[*]}]..." >&2; exit 2; }
done
stages=" $* "
wanted() { [[ "$stages" == *" $1 "* ]]; }

"$root/scripts/setup-debian.sh" run test fuzz package style
stage="$root/scripts/ctest-stage.sh"

export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=60000   # a forgotten modal dialog fails, not hangs
# The windows keep their converted font strikes in the user's cache folder;
# the tests get one of their own, gone when they end.
XDG_CACHE_HOME="$(mktemp -d -t keskor-test-cache.XXXXXX)"
export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
jobs="$(nproc)"

# Every option a stage relies on is named, so that whatever configured the
# folder before (scripts/run.sh turns the tests off in build/) cannot leave
# a stage with fewer tests than it says.
build_and_test() {
  local name="$1" dir="$2"; shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESKOR_BUILD_TESTS=ON \
    -DKESKOR_BUILD_GUI=ON -DKESKOR_FUZZ=OFF "$@"
  cmake --build "$dir" -j "$jobs"
  "$stage" "$name" --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 --label-exclude e2e
}

if wanted layout; then
  "$root/scripts/check-format.sh"
fi
if wanted optimised; then
  build_and_test "optimised build" "$root/build" -DKESKOR_BUILD_BENCHMARKS=ON -DKESKOR_SANITIZE=
fi
if wanted sanitizers; then
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build_and_test "sanitizer build" "$root/build-sanitize" \
      -DKESKOR_SANITIZE="address;undefined" -DKESKOR_BUILD_BENCHMARKS=OFF
fi

# The fuzz targets: every library they link is instrumented too.
if wanted fuzz; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESKOR_FUZZ=ON -DKESKOR_BUILD_TESTS=OFF -DKESKOR_BUILD_BENCHMARKS=OFF -DKESKOR_BUILD_GUI=ON -DKESKOR_SANITIZE=
  cmake --build "$root/build-fuzz" -j "$jobs" --target keskor_fuzzers
  "$stage" "fuzz targets" --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs" --label-regex fuzz
fi

# Once every other test has passed: the installed program driven through a
# real X server, optimised and then under the sanitizers.
if wanted e2e; then
  "$stage" "end-to-end, optimised" --test-dir "$root/build" --output-on-failure --timeout 300 --label-regex e2e
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$stage" "end-to-end, sanitizers" --test-dir "$root/build-sanitize" --output-on-failure --timeout 300 \
      --label-regex e2e
fi

# The Debian package made from the tested optimised build: lintian, then
# installed, used and purged in a clean Debian 12 root of its own.
if wanted package; then
  "$root/scripts/check-deb.sh" "$root/build"
fi

# After every Linux stage: the Windows cross build, its zip and installer.
if wanted windows; then
  "$root/scripts/test-windows.sh"
fi
echo "== every stage passed:$stages"
