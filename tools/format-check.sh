#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the repository's .clang-format; with --fix
# formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format "$f" | cmp -s - "$f" || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'format-check: not formatted: %s\n' "${bad[@]}"
  echo "format-check: run tools/format-check.sh --fix"
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
