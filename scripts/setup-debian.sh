#!/usr/bin/env bash
# Installs the Debian packages for the purposes named on the command line:
#   run   building and running the calculator (scripts/run.sh)
#   test  the test kit, on top of run (scripts/test.sh)
#   fuzz  clang and its runtime for the libFuzzer build
#   package  what building the Debian package needs (scripts/build-deb.sh)
#   style clang-format for the code layout (.clang-format)
#   windows  the Windows cross build and Wine to test it (scripts/test-windows.sh)
# With no purpose named, all of them. Each package is listed once, under the
# first purpose that needs it.
# Idempotent: does nothing when every package is already installed.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-gtk-platformtheme
  libicu-dev libfreetype-dev
  libfontconfig-dev              # the window font offered to fontconfig as files
  libxcb1-dev                    # the display is checked before Qt opens it
  nlohmann-json3-dev             # keskor-solve's JSON output
  binutils-mingw-w64-x86-64      # windres compiles the embedded version block
  fonts-wine fonts-dejavu-core   # the window font and its fallback
  zlib1g-dev                     # the drawing's PNG files
)
test_packages=(
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  locales                        # locale sources: the decimal-comma tests compile their own
  binutils-mingw-w64-i686 libz-mingw-w64
  xvfb xauth xdotool xclip x11-utils imagemagick openbox
  dbus at-spi2-core python3-pyatspi   # what a screen reader reads
  orca                           # and a screen reader that says it
  librsvg2-bin                   # drawings rendered for comparison
  desktop-file-utils appstream
  lintian debootstrap           # the package check
  valgrind                       # instruction counts in the benchmarks (callgrind)
)
package_packages=(
  help2man file dpkg-dev         # manual pages, shlibdeps and CPack's DEB generator
)
fuzz_packages=(
  clang libclang-rt-14-dev
)
style_packages=(
  clang-format
)
windows_packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix   # std::thread needs the posix thread model
  googletest                     # GoogleTest's sources, built with the cross compiler
  libz-mingw-w64-dev             # zlib for the Windows programs' PNG files
  wine64                         # runs the x86-64 tests
  python3                        # packs the zip (scripts/build-windows-zip.sh)
  xvfb openbox xdotool x11-utils imagemagick   # the windowed program's end-to-end test and picture
  librsvg2-bin                   # with ImageMagick, draws the program's .ico from the SVG icon
  wixl msitools                  # builds the installer and reads it back (msiinfo, msiextract)
)

[ $# -gt 0 ] || set -- run test fuzz package style windows
packages=()
for purpose in "$@"; do
  case "$purpose" in
    run)  packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    style) packages+=("${style_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    *) echo "usage: $0 [run] [test] [fuzz] [package] [style] [windows]" >&2; exit 2 ;;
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
