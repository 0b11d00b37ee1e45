#!/bin/sh
# Runs every example script (with the command in its header) and opens every scene, writing
# the screenshots under OUT, so two builds or two sizes can be compared picture by picture.
#   [EXAMPLES=DIR] tools/screens/run-examples.sh BUILD_DIR OUT [WxH] [on|off] [extra options...]
# The chain's data folder is shared by chain, chain-restart and photo, in that order.
set -eu
build=$1
out=$2
size=${3:-752x1336}
ads=${4:-off}
shift 2; [ $# -gt 0 ] && shift; [ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")/../.." && pwd)
examples=${EXAMPLES:-$here/docs/examples}  # another folder of scripts, e.g. an older version
bin=$build/princess
mkdir -p "$out"
run() {  # name, then options
  name=$1; shift
  rm -rf "$out/$name"
  "$bin" --headless --fixed-dt --size "$size" --ads "$ads" --shots "$out/$name" "$@" \
    > "$out/$name.log" 2>&1 || echo "$name: exit $?" >&2
}
# The options of an example's header command, with our size, ads and folders instead.
header() {
  sed -n '/princess --headless/,/^#[^ ]*$/p' "$1" | sed -n '/princess/,/shot-at/p' |
    tr -d '\\#' | tr '\n' ' ' |
    sed -e 's/.*princess //' -e 's/--ads [a-z]*//' -e 's/--shots [^ ]*//' \
        -e 's/--data-dir [^ ]*//' -e 's/--script [^ ]*//' -e 's/--video [a-z]*/--video ready/'
}
for f in chain chain-restart photo chain-fairy chain-plain jewels menu menu-pages pony demo; do
  s=$examples/$f.script
  data=$out/data-$f
  case $f in chain-restart | photo) data=$out/data-chain ;; esac
  [ "$f" = chain ] && rm -rf "$data"
  case $f in chain | chain-restart | photo) ;; *) rm -rf "$data" ;; esac
  # shellcheck disable=SC2046
  run "$f" --data-dir "$data" --script "$s" $(header "$s")
done
for scene in Loading Main Princess_0 Princess_1 Princess_2 Princess_3 Princess_3_Fairy Princess_4 \
    Princess_5 Princess_6 Princess_7 Crown Necklace Earrings Pony Showcase; do
  rm -rf "$out/data-scene"
  run "scene-$scene" --data-dir "$out/data-scene" --scene "$scene" --frames 150 --shot-at 149 "$@"
done
