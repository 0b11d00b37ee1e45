#!/usr/bin/env bash
# Installs a build into a staging folder, checks the desktop files, and runs the installed
# program headless from another folder:  tools/install-check.sh [build dir] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
frames=${2:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null
id=io.github.princessdressup.Princess
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
for size in 48 64 128 256 512; do
  test -s "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -s "$stage/usr/share/man/man6/princess.6"

# From an unrelated folder, with no asset override: the program finds everything itself.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
env -u PRINCESS_ASSET_ROOT "$stage/usr/bin/princess" --headless --fixed-dt --frames "$frames" \
  --shots shots --shot-at $((frames - 1)) --data-dir data
log=data/princess.log
if grep -E "No assets|No font|couldn't be (opened|loaded)|Missing" "$log"; then
  echo "install-check: the installed program missed files (see above)" >&2
  exit 1
fi
test -s "shots/frame-$((frames - 1)).png"
echo "install-check: installed program ran $frames frames"
