#!/usr/bin/env bash
# Builds the Debian packages and checks them:  tools/build-deb.sh [amd64|arm64|all] [check]
#   amd64 (the build machine's own architecture, the default): dpkg-buildpackage, lintian,
#     then installs the package with apt, runs /usr/games/princess headless from another
#     folder and purges it.
#   arm64: the same package cross-built, lintian, then the arm64 program run under qemu-user
#     (the headless demo and an example script) and its screenshots compared with the
#     build machine's.
# As root it installs what it needs from Debian first. Packages end up in build/deb/ARCH/.
# With "check", the packages already in build/deb/ARCH are checked without building again.
# JOBS (default 4) sets the build's jobs; ccache is used when installed.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
native=$(dpkg --print-architecture)
what=${1:-$native}
mode=${2:-build}
jobs=${JOBS:-4}
case $what in
  all) arches=("$native" arm64) ;;
  amd64 | arm64) arches=("$what") ;;
  *) echo "usage: tools/build-deb.sh [amd64|arm64|all]" >&2; exit 2 ;;
esac

log() { printf '== %s\n' "$*"; }
die() { printf 'build-deb: %s\n' "$*" >&2; exit 1; }

# --- what the build needs, from Debian ---------------------------------------------------
need_apt() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    die "missing packages; run first: sudo apt-get install ${missing[*]}"
  fi
  log "installing ${missing[*]}"
  if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

arch_of() { apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Architecture: //p' | head -1; }

# The build dependencies as debian/control names them (host architecture unless :native).
build_deps() {
  local arch=$1
  sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control | sed '1s/^Build-Depends://;$d' |
    tr ',' '\n' | sed 's/([^)]*)//; s/[[:space:]]//g' | grep -v '^$' | grep -v '^debhelper-compat' |
    while read -r p; do
      case $p in
        *:native) echo "${p%:native}" ;;
        cmake | ninja-build | pkgconf) echo "$p" ;;
        *) if [ "$arch" = "$native" ] || [ "$(arch_of "$p")" = all ]; then echo "$p"; else echo "$p:$arch"; fi ;;
      esac
    done
}

prepare() {
  local arch=$1
  local tools=(debhelper dpkg-dev lintian fakeroot appstream desktop-file-utils libsdl2-dev
               libsdl2-image-dev)
  if [ "$arch" != "$native" ]; then
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
      [ "$(id -u)" -eq 0 ] || die "run as root, or first: sudo dpkg --add-architecture $arch"
      dpkg --add-architecture "$arch"
      apt-get update -q
    fi
    # The cross compiler, qemu-user to run the result, and Mesa of that architecture for it.
    tools+=(crossbuild-essential-"$arch" qemu-user file "libegl-mesa0:$arch" "libgl1-mesa-dri:$arch"
            "libegl1:$arch" "libgles2:$arch" fonts-dejavu-core)
  fi
  # shellcheck disable=SC2046
  need_apt "${tools[@]}" $(build_deps "$arch")
}

# --- building ------------------------------------------------------------------------------
# The package is built from a copy of the tree (tracked and new files, no build folders), so
# that dpkg-buildpackage's files land in build/deb/ARCH, not beside the work tree.
build() {
  local arch=$1 out=$top/build/deb/$1
  rm -rf "$out"
  mkdir -p "$out/src"
  git ls-files -co --exclude-standard -z | tar --null -cf - -T - | tar -xf - -C "$out/src"
  local cross=()
  [ "$arch" != "$native" ] && cross=(-a "$arch")
  if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$out/src}
  fi
  log "building the $arch package (log: build/deb/$arch/build.log)"
  local start=$SECONDS
  if ! (cd "$out/src" &&
        DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -b -us -uc "${cross[@]}") \
       >"$out/build.log" 2>&1; then
    tail -30 "$out/build.log"
    die "the $arch package did not build"
  fi
  log "built in $((SECONDS - start)) s: $(cd "$out" && ls ./*.deb | tr '\n' ' ')"
  rm -rf "$out/src"
  log "lintian"
  lintian --fail-on error,warning --display-info "$out"/princess_*_"$arch".changes
}

# The headless run every check makes: N frames of the demo (or a script), a screenshot at
# each given frame into DIR/shots, the log in DIR/data.
run_game() {
  local dir=$1 frames=$2 at=$3
  shift 3
  mkdir -p "$dir"
  (cd "$dir" && env -u PRINCESS_ASSET_ROOT "$@" --headless --fixed-dt --frames "$frames" \
      --shots shots --shot-at "$at" --data-dir data >run.out 2>&1) ||
    { tail -20 "$dir/run.out"; die "the program failed in $dir"; }
  local bad='No assets|No font|couldn.t be (opened|loaded)|Missing|[Ee]rror|[Ff]ailed'
  if grep -E "$bad" "$dir/data/princess.log"; then
    die "the log in $dir/data has errors (above)"
  fi
  for f in ${at//,/ }; do test -s "$dir/shots/frame-$f.png" || die "no screenshot $dir/shots/frame-$f.png"; done
}

# --- the package installed with apt, run from /usr/games, purged --------------------------
install_check() {
  local deb work
  deb=$(ls "$top"/build/deb/"$native"/princess_*_"$native".deb)
  [ "$(id -u)" -eq 0 ] || die "the install check installs with apt: run as root"
  work=$(mktemp -d)
  log "installing $(basename "$deb") with apt"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; die "apt-get install failed"; }
  dpkg-query -L princess | sort >"$work/files"
  local id=io.github.princessdressup.Princess
  for f in /usr/games/princess /usr/share/games/princess/UI \
           /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
           /usr/share/man/man6/princess.6.gz /usr/share/icons/hicolor/256x256/apps/$id.png \
           /usr/share/doc/princess/copyright; do
    [ -e "$f" ] || die "$f is not installed"
  done
  appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
  desktop-file-validate /usr/share/applications/$id.desktop
  # From an unrelated folder, by the name on the games path, as a player starts it.
  PATH=/usr/games:$PATH run_game "$work/run" 300 299 princess
  cp "$work/run/shots/frame-299.png" "$top/build/deb/$native/installed-frame-299.png"
  log "installed program ran 300 frames from $work/run"
  apt-get purge -y -q princess >>"$work/apt.log" 2>&1 || { cat "$work/apt.log"; die "purge failed"; }
  if dpkg-query -W -f='${Status}' princess 2>/dev/null | grep -qv "not-installed"; then
    die "princess is still known to dpkg after the purge"
  fi
  # Nothing of the package may stay, except folders other packages share.
  local left=0
  while read -r f; do
    [ "$f" != /. ] && [ -e "$f" ] || continue
    if [ -d "$f" ] && [ -n "$(dpkg-query -S "$f" 2>/dev/null)" ]; then continue; fi
    echo "left behind: $f"
    left=1
  done <"$work/files"
  [ $left -eq 0 ] || die "the purge left files behind"
  rm -rf "$work"
  log "install check passed: installed, ran, purged, nothing left"
}

# --- the cross-built program under qemu-user ----------------------------------------------
qemu_check() {
  local arch=$1 out=$top/build/deb/$1
  local qemu
  case $arch in
    arm64) qemu=qemu-aarch64 ;;
    *) die "no qemu for $arch" ;;
  esac
  command -v "$qemu" >/dev/null || die "$qemu is missing (qemu-user)"
  local work=$out/check
  rm -rf "$work"
  mkdir -p "$work"
  # Both packages unpacked side by side: each program finds its art from its own folder.
  dpkg-deb -x "$(ls "$out"/princess_*_"$arch".deb)" "$work/$arch-root"
  if [ -f "$(ls "$top"/build/deb/"$native"/princess_*_"$native".deb 2>/dev/null | head -1)" ]; then
    dpkg-deb -x "$(ls "$top"/build/deb/"$native"/princess_*_"$native".deb)" "$work/$native-root"
  else
    die "the $native package is needed to compare with: run tools/build-deb.sh all"
  fi
  file "$work/$arch-root/usr/games/princess" | grep -q aarch64 || die "not an arm64 program"
  local diff=$work/look_diff
  c++ -O2 -std=c++20 "$top/bench/frames/look_diff.cpp" -o "$diff" $(pkg-config --cflags --libs sdl2 SDL2_image)
  # The library path of the other architecture, for the program qemu runs.
  export QEMU_LD_PREFIX=/
  local renderer=(${RENDERER:+--renderer "$RENDERER"})
  local runs=(
    "demo 240 30,120,239"
    "menu 400 250,300,399 --script $top/docs/examples/menu.script"
  )
  local failed=0
  for r in "${runs[@]}"; do
    # shellcheck disable=SC2086
    set -- $r
    local name=$1 frames=$2 at=$3
    shift 3
    log "$name: $frames frames on $native, then under $qemu"
    run_game "$work/$native-$name" "$frames" "$at" "$work/$native-root/usr/games/princess" "${renderer[@]}" "$@"
    local start=$SECONDS
    run_game "$work/$arch-$name" "$frames" "$at" "$qemu" "$work/$arch-root/usr/games/princess" "${renderer[@]}" "$@"
    log "$name under $qemu took $((SECONDS - start)) s; renderer: $(grep -m1 -i 'renderer' "$work/$arch-$name/data/princess.log" || echo '?')"
    for f in ${at//,/ }; do
      local a=$work/$native-$name/shots/frame-$f.png b=$work/$arch-$name/shots/frame-$f.png
      local verdict
      verdict=$("$diff" "$a" "$b" "${TOLERANCE:-8}" || true)
      echo "   frame $f: $verdict"
      # A rasteriser may round a few edge pixels differently: allow a thousandth of them.
      local over=${verdict%% *}
      case $over in '' | *[!0-9]*) failed=1; continue ;; esac
      [ "$over" -le $((752 * 1336 / 1000)) ] || failed=1
    done
  done
  [ $failed -eq 0 ] || die "the $arch screenshots differ from the $native ones (see $work)"
  log "$arch under qemu: logs clean, screenshots match $native"
}

start=$SECONDS
for a in "${arches[@]}"; do
  prepare "$a"
  [ "$mode" = check ] || build "$a"
  if [ "$a" = "$native" ]; then install_check; else qemu_check "$a"; fi
done
log "done in $((SECONDS - start)) s"
