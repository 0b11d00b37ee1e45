#!/usr/bin/env bash
# Fails when an include points up: game's folders stand on each other in the order below
# (a folder includes only itself and the folders after it), and platform/ never includes
# game/.
#
#   include-check.sh [ROOT]      ROOT defaults to the repository
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
# Top first.
order=(scenes shell family dressup ads ui audio base)
rank() {
  local i
  for i in "${!order[@]}"; do
    [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}
bad=0
while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -n 's/.*#include "game\/\([a-z_]*\)\/.*/\1/p' <<<"$line")
  [ -n "$target" ] || continue
  case "$file" in
    platform/*)
      echo "include-check: $file includes game/$target (platform never includes game)"
      bad=1
      continue
      ;;
  esac
  from=$(cut -d/ -f2 <<<"$file")
  [ -d "game/$from" ] || continue  # game/main.cpp stands on top of everything
  f=$(rank "$from")
  t=$(rank "$target")
  if [ "$f" -lt 0 ] || [ "$t" -lt 0 ]; then
    echo "include-check: $file: folder game/$from or game/$target has no place in the order"
    bad=1
  elif [ "$t" -lt "$f" ]; then
    echo "include-check: $file includes game/$target, which stands above game/$from"
    bad=1
  fi
done < <(grep -rHn --include='*.cpp' --include='*.hpp' '#include "game/' game platform 2>/dev/null || true)
[ "$bad" = 0 ] || exit 1
echo "include-check: every include points down (${order[*]})"
