#!/usr/bin/env bash
# The Windows stage: builds the window-free programs and their tests with
# Debian's mingw-w64 cross compilers, for x86-64 and for i686, checks that
# every program runs without the compiler's runtime DLLs, and runs the x86-64
# tests under Wine. The i686 build is only compiled and linked: these
# machines' kernels cannot start 32-bit programs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run windows
jobs="$(nproc)"

build() {
  local dir="$1" toolchain="$2"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake"
  cmake --build "$dir" -j "$jobs"
}

# Only system DLLs may be imported: the C++ runtime, libgcc and winpthreads
# are linked in.
check_imports() {
  local dir="$1" objdump="$2" bad=0 exe dll
  while IFS= read -r -d '' exe; do
    while read -r dll; do
      case "${dll,,}" in
        kernel32.dll|msvcrt.dll|version.dll|shell32.dll|user32.dll|advapi32.dll|gdi32.dll) ;;
        *) echo "test-windows.sh: $exe needs $dll" >&2; bad=1 ;;
      esac
    done < <("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  done < <(find "$dir" -name '*.exe' -not -path '*/CMakeFiles/*' -print0)
  return "$bad"
}

build "$root/build-windows-i686" mingw-w64-i686
check_imports "$root/build-windows-i686" i686-w64-mingw32-objdump

build "$root/build-windows" mingw-w64-x86_64
check_imports "$root/build-windows" x86_64-w64-mingw32-objdump
# The prefix is made first (half a minute): the tests are listed under Wine
# when CTest starts, each listing within a few seconds.
"$root/scripts/wine-run.sh" "$root/build-windows/wineprefix" --start
status=0
ctest --test-dir "$root/build-windows" --output-on-failure -j "$jobs" --timeout 300 -LE e2e || status=$?

# The windowed program, one test at a time on its own virtual display: the
# end-to-end test under Wine, and a picture of the main window.
ctest --test-dir "$root/build-windows" --output-on-failure --timeout 300 -L e2e || status=$?
"$root/scripts/screenshot-windows.sh" "$root/build-windows/keskor-windows-main-window.png" "$root/build-windows" ||
  status=$?
"$root/scripts/wine-run.sh" "$root/build-windows/wineprefix" --stop
exit "$status"
