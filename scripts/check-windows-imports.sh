#!/usr/bin/env bash
# Checks that Windows programs import system DLLs only: the C++ runtime,
# libgcc and winpthreads must be linked in, since nothing else ships beside
# the programs. The shell's library and the common dialogs' are left out on
# purpose: the program loads them from the system folder when a link or
# Save As first needs them (src/platform/system), which keeps them off its
# start-up.
#   check-windows-imports.sh OBJDUMP DIR_OR_EXE...
# Prints each program's imports; fails naming every program and DLL at fault.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 OBJDUMP DIR_OR_EXE..." >&2; exit 2; }
objdump="$1"; shift
bad=0 checked=0
while IFS= read -r -d '' exe; do
  dlls="$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')"
  echo "$(basename "$exe"): $(echo $dlls)"
  checked=$((checked + 1))
  for dll in $dlls; do
    case "${dll,,}" in
      kernel32.dll|msvcrt.dll|version.dll|user32.dll|advapi32.dll|gdi32.dll|comctl32.dll) ;;
      *) echo "check-windows-imports.sh: $exe needs $dll" >&2; bad=1 ;;
    esac
  done
done < <(find "$@" -name '*.exe' -not -path '*/CMakeFiles/*' -not -path '*/wineprefix*/*' -print0)
[ "$checked" -gt 0 ] || { echo "check-windows-imports.sh: no program found in $*" >&2; exit 1; }
exit "$bad"
