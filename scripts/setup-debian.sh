#!/usr/bin/env bash
# Installs the Debian packages for the purposes named on the command line:
#   run   building and running the calculator (scripts/run.sh)
#   test  the test kit, on top of run (scripts/test.sh)
#   fuzz  clang and its runtime for the libFuzzer build
# With no purpose named, all three. Each package is listed once, under the
# first purpose that needs it.
# Idempotent: does nothing when every package is already installed.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-gtk-platformtheme
  libicu-dev libfreetype-dev
  binutils-mingw-w64-x86-64      # windres compiles the embedded version block
  fonts-wine fonts-dejavu-core   # the window font and its fallback
)
test_packages=(
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  locales                        # locale sources: the decimal-comma tests compile their own
  binutils-mingw-w64-i686 libz-mingw-w64
  xvfb xauth xdotool xclip x11-utils imagemagick
  desktop-file-utils appstream
)
fuzz_packages=(
  clang libclang-rt-14-dev
)

[ $# -gt 0 ] || set -- run test fuzz
packages=()
for purpose in "$@"; do
  case "$purpose" in
    run)  packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "usage: $0 [run] [test] [fuzz]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
