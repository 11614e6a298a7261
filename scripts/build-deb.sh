#!/usr/bin/env bash
# Builds the Debian package keskor_<version>_amd64.deb and prints its path.
#
#   scripts/build-deb.sh [BUILD_DIR]      (default: build-deb)
#
# A new BUILD_DIR is configured for the package alone (optimised, without
# tests and benchmarks). An existing one, such as the test build, is packaged
# as it stands, so that the package holds the very programs that were tested;
# a sanitizer or unoptimised build is refused.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-deb}"
"$root/scripts/setup-debian.sh" run package >&2

if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESKOR_BUILD_TESTS=OFF -DKESKOR_BUILD_BENCHMARKS=OFF >&2
fi
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt"; }
if [ -n "$(cache_value KESKOR_SANITIZE)" ]; then
  echo "build-deb: $dir is a sanitizer build; package an optimised one" >&2; exit 1
fi
case "$(cache_value CMAKE_BUILD_TYPE)" in
  Release|RelWithDebInfo|MinSizeRel) ;;
  *) echo "build-deb: $dir is not an optimised build (CMAKE_BUILD_TYPE)" >&2; exit 1 ;;
esac

cmake --build "$dir" -j "$(nproc)" >&2
rm -f "$dir"/keskor_*.deb
(cd "$dir" && cpack -G DEB) >&2
debs=("$dir"/keskor_*_amd64.deb)
[ -f "${debs[0]}" ] || { echo "build-deb: cpack made no package" >&2; exit 1; }
echo "${debs[0]}"
