#!/usr/bin/env bash
# Builds one libFuzzer target with clang (with the address and undefined-behaviour
# sanitizers) in build/fuzz and runs it for a bounded time:
#   tools/fuzz/run.sh NAME [SECONDS]     (60 s by default)
#   tools/fuzz/run.sh --list             the fuzz targets there are
# Targets are executables named *_fuzz, built when PRINCESS_FUZZ is on. Seed inputs come
# from a folder tests/*/fuzz/seeds/NAME and a dictionary from tests/*/fuzz/NAME.dict when
# they exist; new inputs go to build/fuzz/corpus/NAME, crashes to build/fuzz/crashes/NAME.
# Needs Debian's clang (and libFuzzer, which comes with its runtime package).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/fuzz

configure() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DPRINCESS_FUZZ=ON -DPRINCESS_SKELETON_FUZZ=ON -DPRINCESS_SANITIZE=ON \
    -DPRINCESS_WERROR=OFF -DPRINCESS_BUILD_BENCH=OFF >/dev/null
}

if [ "${1:-}" = "--list" ]; then
  configure
  ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_fuzz\): phony$/\1/p' |
    grep -v '^cmake_' | sort -u
  exit 0
fi
name=${1:?usage: tools/fuzz/run.sh NAME [SECONDS] | --list}
seconds=${2:-60}
configure
cmake --build "$build" --target "$name" -j "${FUZZ_JOBS:-4}"
binary=$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)
[ -n "$binary" ] || { echo "run.sh: no fuzz target named $name" >&2; exit 2; }

corpus=$build/corpus/$name
crashes=$build/crashes/$name
mkdir -p "$corpus" "$crashes"
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
      -artifact_prefix="$crashes/")
dict=$(find tests -path "*/fuzz/$name.dict" | head -n 1)
[ -n "$dict" ] && args+=(-dict="$dict")
seeds=$(find tests -type d -path "*/fuzz/seeds/$name" | head -n 1)
echo "run.sh: $binary for $seconds s"
exec "$binary" "${args[@]}" "$corpus" ${seeds:+"$seeds"}
