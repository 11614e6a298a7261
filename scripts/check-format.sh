#!/usr/bin/env bash
# Checks the C++ layout (.clang-format) of every tracked source, generated
# tables aside; prints the places that differ and fails on any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git ls-files -z '*.cpp' '*.h' '*.cpp.in' '*.h.in' ':!src/numeric/PowersOfTenTable.h' |
  xargs -0 clang-format --dry-run --Werror
echo "== layout: every tracked C++ source follows .clang-format"
