#!/usr/bin/env bash
# Installs the Keskor package on this machine, uses it as a person would, and
# removes it again. Meant for a clean, throwaway Debian 12 system, as root:
# scripts/check-deb.sh runs it in a fresh root of its own.
#
#   check-installed.sh PACKAGE.deb SSS_3_4_5_OUTPUT
#
# SSS_3_4_5_OUTPUT is what `keskor-solve sss 3 4 5` prints, the file the
# tests use (tests/tools/data/sss_3_4_5.txt).
#
# 1. `apt-get install ./keskor_*.deb` pulls runtime packages only: no compiler.
# 2. keskor-solve and keskor-verinfo give the expected answers.
# 3. keskor paints its main window (Qt's offscreen platform).
# 4. Purging keskor removes all of its files and nothing else, and what it
#    pulled in can be removed again.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PACKAGE.deb SSS_3_4_5_OUTPUT" >&2; exit 2; }
deb="$(realpath "$1")"
solve_expected="$(realpath "$2")"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
work="$(mktemp -d)"

step() { printf '\n== [%3d s] %s\n' "$SECONDS" "$*"; }
fail() { printf 'check-installed: FAILED: %s\n' "$*" >&2; exit 1; }

# Every path on the root file system except the ones that change on their own
# (package lists and caches, logs, dpkg's and apt's books, temporary files).
files_on_system() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
      -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /root \) \
      -prune -o -print | LC_ALL=C sort
}
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort; }

step "apt-get update"
apt-get update -qq
installed_packages >"$work/packages.before"
files_on_system >"$work/files.before"

step "install $(basename "$deb")"
apt-get install -y -q "$deb"
installed_packages >"$work/packages.installed"
LC_ALL=C comm -13 "$work/packages.before" "$work/packages.installed" >"$work/packages.pulled"
echo "$(wc -l <"$work/packages.pulled") packages installed with keskor"
if grep -E '^(gcc|g\+\+|cpp|clang|llvm|binutils|make|cmake|libc6-dev|libstdc\+\+-[0-9]+-dev)' "$work/packages.pulled"; then
  fail "the package pulled in a compiler or build tool (above)"
fi
for tool in cc c++ gcc g++ clang ld; do
  if command -v "$tool" >/dev/null; then fail "$tool is installed"; fi
done
version="$(dpkg-query -W -f='${Version}' keskor)"

step "keskor-solve sss 3 4 5"
keskor-solve sss 3 4 5 | tee "$work/solve.out"
diff -u "$solve_expected" "$work/solve.out" || fail "keskor-solve's answer differs from the expected one"

step "keskor-verinfo /usr/bin/keskor"
keskor-verinfo /usr/bin/keskor | tee "$work/verinfo.out"
for line in "FileVersion: $version" 'ProductName: Keskor' 'InternalName: Keskor' 'Language: English (United States)'; do
  grep -qxF "$line" "$work/verinfo.out" || fail "keskor-verinfo did not print \"$line\""
done

step "keskor, offscreen, until its first paint"
# A home and runtime folder of its own, so that whatever Qt or fontconfig
# keeps per user goes with the folder.
mkdir -m 700 "$work/home" "$work/runtime"
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen KESKOR_REPORT_FIRST_PAINT=1 \
  keskor >"$work/keskor.out" 2>"$work/keskor.err" &
keskor_pid=$!
for _ in $(seq 600); do  # at most 60 s
  grep -q '^first-paint ' "$work/keskor.out" && break
  kill -0 "$keskor_pid" 2>/dev/null || break
  sleep 0.1
done
kill "$keskor_pid" 2>/dev/null || true
wait "$keskor_pid" 2>/dev/null || true
if ! grep -q '^first-paint ' "$work/keskor.out"; then
  cat "$work/keskor.out" "$work/keskor.err" >&2
  fail "keskor did not paint its main window within 60 s"
fi
grep '^first-paint ' "$work/keskor.out"
rm -rf "$work/home" "$work/runtime"

step "purge keskor"
dpkg-query -L keskor | LC_ALL=C sort >"$work/keskor.files"
files_on_system >"$work/files.installed"
apt-get purge -y -q keskor
status="$(dpkg-query -W -f='${db:Status-Abbrev}' keskor 2>/dev/null || true)"
case "$status" in ''|'un '*|'pn '*) ;; *) fail "dpkg still knows keskor: '$status'" ;; esac
left=()
while IFS= read -r path; do
  # a folder that other packages share stays; anything else must be gone
  if [ -e "$path" ] && ! { [ -d "$path" ] && [ -n "$(dpkg-query -S "$path" 2>/dev/null)" ]; }; then left+=("$path"); fi
done <"$work/keskor.files"
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
files_on_system >"$work/files.purged"
LC_ALL=C comm -13 "$work/files.installed" "$work/files.purged" >"$work/appeared"
[ ! -s "$work/appeared" ] || { cat "$work/appeared"; fail "purging keskor made new files (above)"; }
# Other packages' files must all stay; a cache that belongs to no package
# (the icon theme's, rebuilt by a trigger) may go.
LC_ALL=C comm -23 "$work/files.installed" "$work/files.purged" | LC_ALL=C comm -23 - "$work/keskor.files" >"$work/gone"
while IFS= read -r path; do
  if dpkg-query -S "$path" >/dev/null 2>&1; then fail "purging keskor removed $path, which is not its own"; fi
  echo "note: $path, which belongs to no package, went with keskor's files"
done <"$work/gone"
if grep -i keskor "$work/files.purged"; then fail "files named after keskor are left (above)"; fi
echo "all of keskor's $(wc -l <"$work/keskor.files") paths are gone, and no other package lost a file"

step "remove what keskor pulled in"
apt-get autoremove --purge -y -q >/dev/null
installed_packages >"$work/packages.after"
diff -u "$work/packages.before" "$work/packages.after" || fail "the installed packages differ from before (above)"
echo "the installed packages are the ones from before the install"
# What the maintainer scripts of those packages leave (systemd's machine id,
# for one) is theirs, not keskor's: shown, not failed.
files_on_system >"$work/files.after"
if ! diff "$work/files.before" "$work/files.after" >"$work/files.diff"; then
  echo "note: left by the packages keskor pulled in:"
  grep '^[<>]' "$work/files.diff"
fi
rm -rf "$work"
echo
echo "check-installed: all checks passed in $SECONDS s"
