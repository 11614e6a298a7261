#!/usr/bin/env bash
# A window on a screen scaled by a whole number is its 1x picture enlarged
# pixel for pixel, frames and bevels as well as text. Compares the pictures
# the scale tests keep (WINDOW-1.png and WINDOW-SCALE.png), says how many
# device pixels differ, and keeps where they do as WINDOW-SCALE-differs.png.
#   compare-scaled-pictures.sh FOLDER SCALE WINDOW...
# Needs ImageMagick (convert, compare).
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 FOLDER SCALE WINDOW..." >&2; exit 2; }
folder="$1" scale="$2"
shift 2
status=0
for window in "$@"; do
  small="$folder/$window-1.png" large="$folder/$window-$scale.png"
  if [ ! -f "$small" ] || [ ! -f "$large" ]; then
    echo "FAIL: $window: no picture at 1x or at ${scale}x in $folder" >&2
    status=1
    continue
  fi
  enlarged="$folder/$window-1-enlarged-$scale.png"
  convert "$small" -filter point -resize "$((scale * 100))%" "$enlarged"
  # compare says the count on stderr and ends with 1 when they differ, 2 when
  # it cannot compare (pictures of different sizes).
  result=0
  differing="$(compare -metric AE "$enlarged" "$large" "$folder/$window-$scale-differs.png" 2>&1)" || result=$?
  if [ "$result" -gt 1 ] || ! [[ "$differing" =~ ^[0-9]+$ ]]; then
    echo "FAIL: $window: the 1x picture enlarged and the ${scale}x one cannot be compared: $differing" >&2
    status=1
  elif [ "$differing" -ne 0 ]; then
    echo "FAIL: $window at ${scale}x differs from its 1x picture enlarged in $differing device pixels" \
         "(see $folder/$window-$scale-differs.png)" >&2
    status=1
  else
    echo "$window at ${scale}x: its 1x picture enlarged, to the device pixel"
  fi
done
exit "$status"
