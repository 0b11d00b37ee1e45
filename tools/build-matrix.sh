#!/usr/bin/env bash
# Builds every build type with GCC and with clang, warnings as errors, in build/matrix/:
#   tools/build-matrix.sh [gcc|clang ...]     (default: both; takes a while, not run by CI)
# JOBS sets the parallelism (default 4); ccache is used when it is installed. A failed
# build does not stop the others: a summary at the end names each one, and the exit status
# is 1 if any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
compilers=("$@")
[ ${#compilers[@]} -eq 0 ] && compilers=(gcc clang)
jobs=${JOBS:-4}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
summary=()
failed=0
for cc in "${compilers[@]}"; do
  case "$cc" in
    gcc) c=gcc; cxx=g++ ;;
    clang) c=clang; cxx=clang++ ;;
    *) echo "build-matrix: unknown compiler $cc" >&2; exit 2 ;;
  esac
  for type in Debug Release RelWithDebInfo MinSizeRel; do
    dir=build/matrix/$cc-$type
    echo "build-matrix: $cc $type"
    start=$SECONDS
    if cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_C_COMPILER="$c" \
         -DCMAKE_CXX_COMPILER="$cxx" -DPRINCESS_WERROR=ON "${launcher[@]}" >/dev/null &&
       cmake --build "$dir" -j "$jobs" -- -k 0; then
      summary+=("  $cc $type: built in $((SECONDS - start)) s")
    else
      summary+=("  $cc $type: FAILED (see above)")
      failed=1
    fi
  done
done
echo "build-matrix:"
printf '%s\n' "${summary[@]}"
if [ $failed -ne 0 ]; then
  echo "build-matrix: some build types failed"
  exit 1
fi
echo "build-matrix: every build type built"
