#!/usr/bin/env bash
# Sets up, builds and starts the calculator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run
cmake -S "$root" -B "$root/build" -G Ninja -DKESKOR_BUILD_BENCHMARKS=OFF -DKESKOR_BUILD_TESTS=OFF
cmake --build "$root/build" --target keskor
exec "$root/build/src/app/keskor" "$@"
