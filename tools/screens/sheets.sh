#!/bin/sh
# Opens every scene at every screen shape a child may hold, ads on and off, and draws one
# contact sheet a shape and ads setting (OUT/sheet-WxH-on.png) with every scene on it, numbered
# in the order of $scenes below, and keeps the layout reports next to the screenshots.
#   tools/screens/sheets.sh BUILD_DIR OUT [WxH ...]
set -eu
build=$1
out=$2
shift 2
sizes=${*:-752x1336 1080x1920 1080x2340 1080x2400 1440x3200 1536x2048 1668x2388 1768x2208 2048x1536 1920x1080 2340x1080 1280x800}
scenes="Main Princess_0 Princess_1 Princess_2 Princess_3 Princess_3_Fairy Princess_4 Princess_5 Princess_6 Princess_7 Crown Necklace Earrings Pony"
mkdir -p "$out"
for size in $sizes; do
  for ads in off on; do
    shots=""
    for scene in $scenes; do
      d=$out/$size-$ads/$scene
      rm -rf "$d" "$out/data"
      "$build/princess" --headless --fixed-dt --size "$size" --ads "$ads" --scene "$scene" \
        --frames 40 --shots "$d" --shot-at 39 --layout "$d" --data-dir "$out/data" >/dev/null 2>&1 ||
        echo "$size $ads $scene: exit $?" >&2
      shots="$shots $d/frame-39.png"
    done
    # shellcheck disable=SC2086
    "$build/tools/screens/screen_sheet" "$out/sheet-$size-$ads.png" 400 7 $shots
  done
done
