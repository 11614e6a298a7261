#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it: in a new prefix, an
# older installer first, then this one over it (an upgrade), the installed
# programs run (keskor-solve.exe on a triangle, keskor.exe to its first
# window), and last the uninstall, after which nothing of Keskor may be left:
# no file, no shortcut, no registry key.
#   msi.sh KESKOR.MSI OLDER.MSI WORKDIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 KESKOR.MSI OLDER.MSI WORKDIR" >&2; exit 2; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
msi="$(realpath "$1")"; older="$(realpath "$2")"; work="$(realpath -m "$3")"
wine_run="$root/scripts/wine-run.sh"
rm -rf "$work"
mkdir -p "$work"
prefix="$work/wineprefix"
# shellcheck source=../support/xserver.sh
. "$root/tests/support/xserver.sh"
mkdir -p "$work/x"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  "$wine_run" "$prefix" --stop
  xserver_stop
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

msi_version() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }'; }
# Wine's registry as text: the server writes it out when it stops.
registry() {
  "$wine_run" "$prefix" --stop
  sleep 1
  cat "$prefix/system.reg" "$prefix/user.reg"
}
# The Apps & features entries for Keskor (the system's Uninstall keys), one
# "version<TAB>uninstall command<TAB>icon" line each.
listed() {
  registry | awk '/^\[/ { uninstall = ($0 ~ /CurrentVersion\\\\Uninstall\\\\/); name = 0; version = command = icon = "" }
                  function value(line) { sub(/^"[A-Za-z]*"=(str\(2\):)?"/, "", line); sub(/"$/, "", line); return line }
                  uninstall && /^"DisplayName"="Keskor"$/ { name = 1 }
                  uninstall && /^"DisplayVersion"=/ { version = value($0) }
                  uninstall && /^"UninstallString"=/ { command = value($0) }
                  uninstall && /^"DisplayIcon"=/ { icon = value($0) }
                  /^$/ && name { print version "\t" command "\t" icon; name = 0 }'
}
listed_versions() { listed | cut -f1; }
msiexec() {
  local status=0
  "$wine_run" "$prefix" msiexec "$@" /qn || status=$?
  [ "$status" -eq 0 ] || fail "msiexec $* ended with status $status"
}

new_version="$(msi_version "$msi")"
old_version="$(msi_version "$older")"
echo "-- installing $(basename "$older") ($old_version) in a new prefix"
"$wine_run" "$prefix" --start
msiexec /i "$older"
[ "$(listed_versions)" = "$old_version" ] || fail "Apps & features lists '$(listed_versions)', not $old_version"

echo "-- upgrading to $(basename "$msi") ($new_version)"
msiexec /i "$msi"
[ "$(listed_versions)" = "$new_version" ] || fail "after the upgrade Apps & features lists '$(listed_versions)'"
profile="$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)"
installed="$profile/AppData/Local/Programs/Keskor"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Keskor.lnk"
for file in keskor.exe keskor-solve.exe keskor-verinfo.exe KESKOR.HLP README.txt; do
  [ -f "$installed/$file" ] || fail "$file is not installed in $installed"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
entry="$(listed)"
echo "   Apps & features: $entry"
[[ "$(cut -f2 <<<"$entry")" == *MsiExec.exe\ /X\{* ]] || fail "no uninstall command in Apps & features"

echo "-- the installed keskor-solve.exe"
out="$("$wine_run" "$prefix" "$installed/keskor-solve.exe" sss 3 4 5 | tr -d '\r')"
grep -qx 'This is a right triangle.' <<<"$out" || fail "keskor-solve.exe sss 3 4 5 said: $out"

echo "-- the installed keskor.exe, to its first window"
xserver_start "$work/x" 1024x768
"$wine_run" "$prefix" "$installed/keskor.exe" >/dev/null 2>&1 &
app=$!
window=""
for _ in $(seq 1 600); do  # Wine's first window in a prefix takes a while
  window="$(xdotool search --onlyvisible --name '^Keskor$' 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || fail "keskor.exe ended before showing its window"
  sleep 0.1
done
[ -n "$window" ] || fail "keskor.exe showed no window"
kill "$app" 2>/dev/null || true
app=""

echo "-- uninstalling"
msiexec /x "$msi"
[ -z "$(listed_versions)" ] || fail "Apps & features still lists Keskor"
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
left="$(find "$prefix/drive_c" -iname '*keskor*' | head)"
[ -z "$left" ] || fail "left behind: $left"
left="$(registry | grep -i 'keskor' | head || true)"
[ -z "$left" ] || fail "left in the registry: $left"
echo "PASS: $(basename "$msi") installs, upgrades $old_version, runs and uninstalls cleanly"
