#!/usr/bin/env bash
# Builds every build type with GCC and with clang, warnings as errors, in build/matrix/:
#   tools/build-matrix.sh [gcc|clang ...]     (default: both; takes a while, not run by CI)
set -euo pipefail
cd "$(dirname "$0")/.."
compilers=("$@")
[ ${#compilers[@]} -eq 0 ] && compilers=(gcc clang)
jobs=${JOBS:-6}
for cc in "${compilers[@]}"; do
  case "$cc" in
    gcc) c=gcc; cxx=g++ ;;
    clang) c=clang; cxx=clang++ ;;
    *) echo "build-matrix: unknown compiler $cc" >&2; exit 2 ;;
  esac
  for type in Debug Release RelWithDebInfo MinSizeRel; do
    dir=build/matrix/$cc-$type
    echo "build-matrix: $cc $type"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_C_COMPILER="$c" \
      -DCMAKE_CXX_COMPILER="$cxx" -DPRINCESS_WERROR=ON \
      ${CCACHE:+-DCMAKE_CXX_COMPILER_LAUNCHER=ccache} >/dev/null
    cmake --build "$dir" -j "$jobs"
  done
done
echo "build-matrix: every build type built"
