# What the Windows end-to-end scripts share: reading what a window of the
# program under Wine shows, through the peek program (WindowTexts.cpp), and
# sending keys. The sourcing script sets wine_run, prefix and peek.

fail() { echo "FAIL: $*" >&2; exit 1; }

# What a window shows (see WindowTexts.cpp); empty when it is not shown.
texts() { "$wine_run" "$prefix" "$peek" "$1" 2>/dev/null | tr -d '\r' || true; }
# The text of the child at a client position ("232,120").
text_at() { texts "$1" | awk -F'\t' -v at="$2" '$3 == at { print $5; exit }'; }
# Waits (about 60 s at most: Wine's first start is slow) for a window.
wait_shown() {
  for _ in $(seq 1 300); do
    texts "$1" | grep -q '^window ' && return 0
    sleep 0.2
  done
  fail "no window titled '$1' appeared"
}
wait_gone() {
  for _ in $(seq 1 50); do
    texts "$1" | grep -q '^window ' || return 0
    sleep 0.2
  done
  fail "the window titled '$1' stayed"
}
# Waits a few seconds for the child at a client position to show a text.
expect_text() {
  local title="$1" at="$2" want="$3" got=""
  for _ in $(seq 1 25); do
    got="$(text_at "$title" "$at")"
    [ "$got" = "$want" ] && return 0
    sleep 0.2
  done
  fail "'$title' at $at shows '$got', not '$want'"
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.2; }
