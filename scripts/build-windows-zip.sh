#!/usr/bin/env bash
# Builds the Windows programs (x86-64) from this tree and packs them with the
# help file and a short readme into keskor-windows-x86_64.zip. The same tree
# gives the same zip, byte for byte: the programs carry no link time, and
# every entry is dated at the last commit.
#   BUILD_DIR  build directory (default: build-windows-zip)
#   JOBS       parallel build jobs (default: every CPU)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh" run windows >&2
build="${BUILD_DIR:-$root/build-windows-zip}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DKESKOR_BUILD_TESTS=OFF -DKESKOR_BUILD_BENCHMARKS=OFF -DKESKOR_REPRODUCIBLE_WINDOWS=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target keskor keskor-solve keskor-verinfo >&2  # stdout names the zip only

stage="$build/zip/keskor"
rm -rf "$build/zip"
mkdir -p "$stage"
for program in keskor keskor-solve keskor-verinfo; do
  exe="$(find "$build/src" -name "$program.exe" -not -path '*/CMakeFiles/*' | head -n1)"
  [ -n "$exe" ] || { echo "build-windows-zip.sh: $program.exe was not built" >&2; exit 1; }
  cp "$exe" "$stage/$program.exe"
done
cp "$root/resources/help/KESKOR.HLP" "$stage/"
sed 's/$/\r/' "$root/resources/windows/README.txt" >"$stage/README.txt"

epoch="$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800)"
zip="$build/keskor-windows-x86_64.zip"
# Fixed entry order, dates and modes: nothing of this machine goes in.
python3 - "$build/zip" "$zip" "$epoch" <<'PY'
import sys, time, zipfile
folder, target, epoch = sys.argv[1], sys.argv[2], max(int(sys.argv[3]), 315532800)
stamp = time.gmtime(epoch)[:6]
names = ["keskor.exe", "KESKOR.HLP", "README.txt", "keskor-solve.exe", "keskor-verinfo.exe"]
with zipfile.ZipFile(target, "w") as archive:
    for name in names:
        entry = zipfile.ZipInfo("keskor/" + name, date_time=stamp)
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.external_attr = 0o644 << 16
        with open(folder + "/keskor/" + name, "rb") as data:
            archive.writestr(entry, data.read(), compresslevel=9)
PY
echo "$zip"
