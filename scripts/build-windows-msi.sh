#!/usr/bin/env bash
# Builds the Windows installer, keskor-<version>-x64.msi, with wixl from the
# programs packed into the zip (scripts/build-windows-zip.sh builds them
# first when they are not there yet) and the program's icon.
#   BUILD_DIR    the zip's build directory (default: build-windows-zip)
#   MSI_VERSION  the installer's version (default: the project's file version);
#                the tests build a lower one to upgrade from
#   MSI_OUTPUT   where the installer goes (default: BUILD_DIR/keskor-<version>-x64.msi)
# Prints the installer's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run windows >&2
build="$(realpath -m "${BUILD_DIR:-$root/build-windows-zip}")"
stage="$build/zip/keskor"
icon="$build/resources/desktop/keskor.ico"
if [ ! -f "$stage/keskor.exe" ] || [ ! -f "$icon" ]; then
  BUILD_DIR="$build" "$root/scripts/build-windows-zip.sh" >/dev/null  # its build log goes to stderr
fi

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
project_version="$(sed -n 's/^set(KESKOR_FILE_VERSION *\([0-9.]*\))$/\1/p' "$root/CMakeLists.txt")"
version="${MSI_VERSION:-$project_version}"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "build-windows-msi.sh: bad version '$version'" >&2; exit 2; }
IFS=. read -r major minor build_number _ <<<"$version"
next_version="$major.$minor.$((build_number + 1)).0"
output="$(realpath -m "${MSI_OUTPUT:-$build/keskor-$version-x64.msi}")"

# wixl takes its sources relative to the folder it runs in.
cp "$icon" "$build/zip/keskor.ico"
(
  cd "$build/zip"
  wixl --arch x64 -D Version="$version" -D NextVersion="$next_version" -D Manufacturer="$(cache_value KESKOR_COMPANY_NAME)" \
    -D WebLink="http://$(cache_value KESKOR_WEB_HOST)/" -D SourceDir=keskor -D IconFile=keskor.ico \
    -o "$output" "$root/packaging/windows/keskor.wxs"
)
rm -f "$build/zip/keskor.ico"
echo "$output"
