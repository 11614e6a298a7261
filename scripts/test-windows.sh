#!/usr/bin/env bash
# The Windows stage: builds the window-free programs and their tests with
# Debian's mingw-w64 cross compilers, for x86-64 and for i686, and runs the
# x86-64 tests under Wine. The i686 build is only compiled and linked: these
# machines' kernels cannot start 32-bit programs.
# What users download is tested as it ships: the zip is built once and
# unpacked into a folder of its own with a Wine prefix that holds nothing
# else; the import check, the tools' checks and the windowed end-to-end test
# run those programs. Then the installer is built from the same programs and
# installed, upgraded and removed under Wine (tests/windows/msi.sh).
# JOBS sets the parallel build and test jobs (default: every CPU).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run windows
jobs="${JOBS:-$(nproc)}"
stage="$root/scripts/ctest-stage.sh"

build() {
  local dir="$1" toolchain="$2"; shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESKOR_BUILD_TESTS=ON \
    -DKESKOR_REPRODUCIBLE_WINDOWS=OFF -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake" "$@"
  cmake --build "$dir" -j "$jobs"
}

build "$root/build-windows-i686" mingw-w64-i686 -DKESKOR_WINDOWS_SHIPPED_DIR=
"$root/scripts/check-windows-imports.sh" i686-w64-mingw32-objdump "$root/build-windows-i686"

# The zip, unpacked as a user would.
zip="$(BUILD_DIR="$root/build-windows-zip" "$root/scripts/build-windows-zip.sh")"
shipped="$root/build-windows-shipped"
rm -rf "$shipped"
mkdir -p "$shipped"
python3 -m zipfile -e "$zip" "$shipped"
echo "== the zip: $(stat -c %s "$zip") bytes"
# The same folder under a name outside the ANSI code page, with a CSV named
# likewise: the programs must work from any folder and take any file name.
cp -r "$shipped/keskor" "$shipped/Дмитрий"
cp "$root/tests/tools/data/batch_input.csv" "$shipped/Дмитрий/三角.csv"
"$root/scripts/check-windows-imports.sh" x86_64-w64-mingw32-objdump "$shipped/keskor"
# keskor.exe's icon: eight images (16 to 256 pixels) under icon group 1.
resources="$(x86_64-w64-mingw32-objdump -p "$shipped/keskor/keskor.exe" | sed -n '/The .rsrc Resource Directory/,$p')"
grep -A1 '^[0-9a-f]*   Entry: ID: 0x000003,' <<<"$resources" | grep -q 'Name Table: .* IDs: 8$' &&
  grep -A2 '^[0-9a-f]*   Entry: ID: 0x00000e,' <<<"$resources" | grep -q 'Entry: ID: 0x000001,' ||
  { echo "test-windows.sh: keskor.exe lacks its icon (8 images, group 1)" >&2; exit 1; }

build "$root/build-windows" mingw-w64-x86_64 -DKESKOR_WINDOWS_SHIPPED_DIR="$shipped"
"$root/scripts/check-windows-imports.sh" x86_64-w64-mingw32-objdump "$root/build-windows"
# The prefixes are made first (half a minute each): the tests are listed
# under Wine when CTest starts, each listing within a few seconds.
"$root/scripts/wine-run.sh" "$root/build-windows/wineprefix" --start
"$root/scripts/wine-run.sh" "$shipped/wineprefix" --start
status=0
# Under load, Wine now and then ends a test's process at once with no output
# at all (seen about once in a few hundred starts); a test that fails is run
# once more, so only a failure that repeats fails the stage.
"$stage" "Windows unit tests and the zip's tools" --test-dir "$root/build-windows" --output-on-failure \
  -j "$jobs" --timeout 300 --repeat until-pass:2 -LE e2e || status=$?

# The windowed program from the zip, one test at a time on its own virtual
# display: the end-to-end test under Wine, and a picture of the main window.
"$stage" "Windows end-to-end (the zip's keskor.exe)" --test-dir "$root/build-windows" --output-on-failure \
  --timeout 300 -L e2e || status=$?
"$root/scripts/screenshot-windows.sh" "$root/build-windows/keskor-windows-main-window.png" "$shipped/keskor" ||
  status=$?
"$root/scripts/wine-run.sh" "$root/build-windows/wineprefix" --stop
"$root/scripts/wine-run.sh" "$shipped/wineprefix" --stop

# The installer, from the zip's programs: it must hold exactly them, then
# install, upgrade an older one, run and uninstall cleanly under Wine.
msi="$(BUILD_DIR="$root/build-windows-zip" "$root/scripts/build-windows-msi.sh")"
older="$(BUILD_DIR="$root/build-windows-zip" MSI_VERSION=0.0.1.0 \
  MSI_OUTPUT="$root/build-windows-zip/keskor-older-for-tests-x64.msi" "$root/scripts/build-windows-msi.sh")"
echo "== the installer: $(stat -c %s "$msi") bytes"
rm -rf "$root/build-windows-msi-contents"
mkdir -p "$root/build-windows-msi-contents"
msiextract -C "$root/build-windows-msi-contents" "$msi" >/dev/null
for file in "$shipped"/keskor/*; do
  packed="$(find "$root/build-windows-msi-contents" -name "$(basename "$file")" -type f | head -n1)"
  cmp "$file" "$packed" || { echo "test-windows.sh: the installer's $(basename "$file") is not the zip's" >&2; status=1; }
done
bash "$root/tests/windows/msi.sh" "$msi" "$older" "$root/build-windows-msi" || status=$?
exit "$status"
