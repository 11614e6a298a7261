#!/usr/bin/env bash
# Builds the Debian package, runs lintian on it, and tries it on a clean
# Debian 12 system: a minimal root made with debootstrap in a throwaway folder,
# entered with chroot, where packaging/deb/check-installed.sh installs it with
# apt, runs the three programs and removes it again.
#
#   scripts/check-deb.sh [BUILD_DIR]      (default: build-deb; see build-deb.sh)
#
# Runs as root (debootstrap, chroot and mount need it). The clean base is made
# once per build folder and kept there as BUILD_DIR/deb-check/bookworm-minbase.tar;
# every run unpacks a new copy. The archive it installs from is the first
# bookworm mirror in this machine's apt sources (or KESKOR_DEB_MIRROR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$(realpath -m "${1:-$root/build-deb}")"
started=$SECONDS
say() { printf '\n### check-deb [%d s]: %s\n' "$((SECONDS - started))" "$*"; }

[ "$(id -u)" -eq 0 ] || { echo "check-deb: run as root (debootstrap, chroot and mount need it)" >&2; exit 1; }

say "building the package"
deb="$("$root/scripts/build-deb.sh" "$dir")"
printf '%s: %s bytes, Installed-Size %s KiB\n' "$(basename "$deb")" "$(stat -c %s "$deb")" \
  "$(dpkg-deb -f "$deb" Installed-Size)"
dpkg-deb -f "$deb" Depends Recommends Suggests

cache="$dir/deb-check"
base="$cache/bookworm-minbase.tar"
mkdir -p "$cache"

say "lintian"
# Errors and warnings fail; informational tags are shown too. (lintian warns
# that it runs as root, which is all it can do here.)
lint=0
lintian --fail-on error,warning --info --show-overrides "$deb" >"$cache/lintian.log" 2>&1 || lint=$?
grep -vx 'running with root privileges is not recommended!' "$cache/lintian.log" || true
[ "$lint" -eq 0 ] || { echo "check-deb: lintian found errors or warnings" >&2; exit 1; }

mirror="${KESKOR_DEB_MIRROR:-$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null \
  | awk '$1 == "bookworm" { print $2; exit }')}"
mirror="${mirror:-http://deb.debian.org/debian/}"

# Run first in a new mount namespace: mounts made below the root folder "$1"
# stay in it. Where / is no mount point (this script inside a chroot) it
# cannot be made private, so the root folder becomes a private mount itself.
private_mounts='set -e
  mount --make-rprivate / 2>/dev/null || { mount --bind "$1" "$1"; mount --make-private "$1"; }
'

if [ ! -s "$base" ]; then
  say "making the clean Debian 12 base (debootstrap minbase from $mirror, once per build folder)"
  staging="$(mktemp -d "$cache/base.XXXXXX")"
  # A private mount namespace: whatever debootstrap mounts in the new root
  # goes away with it, even when it fails.
  if ! unshare --mount --propagation unchanged -- bash -c "$private_mounts"'
      exec debootstrap --variant=minbase --include=ca-certificates bookworm "$1" "$2"' \
      check-deb "$staging" "$mirror" >"$cache/debootstrap.log" 2>&1; then
    tail -n 20 "$cache/debootstrap.log" >&2
    rm -rf --one-file-system "$staging"
    echo "check-deb: debootstrap failed (log: $cache/debootstrap.log)" >&2; exit 1
  fi
  rm -f "$staging"/var/cache/apt/archives/*.deb
  tar --numeric-owner -C "$staging" -cf "$base.tmp" .
  mv "$base.tmp" "$base"
  rm -rf --one-file-system "$staging"
fi

say "installing, using and removing the package in a fresh copy of the base"
fresh="$(mktemp -d "$cache/root.XXXXXX")"
remove_fresh() {
  # never delete through a mount that is still there
  if grep -q " $fresh/" /proc/mounts; then echo "check-deb: $fresh still has mounts; left in place" >&2; return; fi
  rm -rf --one-file-system "$fresh"
}
trap remove_fresh EXIT
tar --numeric-owner -C "$fresh" -xpf "$base"
chmod 755 "$fresh"

# The machine's view of Debian's archive: its apt sources with their keys,
# and its name resolution.
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [ -f "$f" ]; then sources+=("$f"); fi
done
rm -f "$fresh/etc/apt/sources.list" "$fresh"/etc/apt/sources.list.d/*
for f in "${sources[@]}"; do cp -L "$f" "$fresh$f"; done
for key in $(sed -n -e 's/^Signed-By:[[:space:]]*\(\/[^[:space:]]*\)$/\1/p' \
                    -e 's/.*signed-by=\(\/[^] ]*\).*/\1/p' "${sources[@]}" | sort -u); do
  if [ -f "$key" ] && [ ! -e "$fresh$key" ]; then mkdir -p "$fresh$(dirname "$key")"; cp -L "$key" "$fresh$key"; fi
done
cp -L /etc/resolv.conf "$fresh/etc/resolv.conf"
# A throwaway root needs no sync after every file dpkg writes; this saves
# minutes on a busy disk.
echo force-unsafe-io >"$fresh/etc/dpkg/dpkg.cfg.d/unsafe-io"

mkdir -p "$fresh/tmp/deb-check"
cp "$deb" "$root/packaging/deb/check-installed.sh" "$root/tests/tools/data/sss_3_4_5.txt" "$fresh/tmp/deb-check/"

# Private mount and process namespaces: the mounts and any process left
# running end with the check. The whole check is bounded at 20 minutes.
timeout --kill-after=10 1200 unshare --mount --pid --fork --propagation unchanged -- bash -c "$private_mounts"'
  mount -t proc proc "$1/proc"
  mount --rbind /dev "$1/dev"
  exec chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash /tmp/deb-check/check-installed.sh "/tmp/deb-check/$2" /tmp/deb-check/sss_3_4_5.txt' check-deb "$fresh" "$(basename "$deb")"

say "passed in $((SECONDS - started)) s"
