#!/bin/sh
# What someone new to the game sees when a command goes wrong: each case runs the game and
# looks for the exit code and the words that tell them what to do.
#
#   newcomer.sh GAME WORK
set -u
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failed=0
# Under the sanitizer build, runs that end early leave the GL driver unloaded before the leak
# check, whose reports then name no library to suppress; this script only checks messages.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
# expect CODE TEXT COMMAND...: the command exits with CODE and says TEXT (stdout or stderr).
expect() {
  want=$1 text=$2
  shift 2
  out=$("$@" 2>&1)
  got=$?
  case "$out" in *"$text"*) found=1 ;; *) found=0 ;; esac
  if [ "$got" != "$want" ] || [ "$found" = 0 ]; then
    echo "FAILED: $* -> exit $got (want $want), output lacks \"$text\":"
    printf '%s\n' "$out" | tail -5
    failed=1
  fi
}
headless="--headless --fixed-dt --frames 3 --data-dir $work/data"
expect 0 "Princess_0" "$game" --help
expect 2 "Princess_0, Princess_1, " "$game" $headless --scene Bogus
expect 2 "each from 64 to 8192 pixels" "$game" --size 10x10
expect 2 "--data-dir needs a folder name" "$game" --data-dir ""
# No display: the window can't open, and the message says how to run without one.
expect 1 "run it headless" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen \
  "$game" --frames 3 --data-dir "$work/data"
expect 0 "holds none of the game's pictures" env PRINCESS_ASSET_ROOT="$work" \
  "$game" $headless --scene Main
# Every screenshot asked for failed: the run fails (a file stands where the folder should be).
: > "$work/not-a-folder"
expect 1 "none of the 2 screenshots" "$game" $headless --shots "$work/not-a-folder" --shot-at 0,1
# A file-size limit fails the screenshot, not the game (no SIGXFSZ).
expect 1 "none of the 1 screenshots" sh -c "ulimit -f 8 && exec \"\$0\" \"\$@\"" \
  "$game" $headless --scene Main --shots "$work/shots" --shot-at 2
# A log that is a pipe doesn't hold up the start.
mkdir -p "$work/fifo" && mkfifo "$work/fifo/princess.log"
expect 0 "not a regular file" timeout 60 "$game" --headless --fixed-dt --frames 3 \
  --data-dir "$work/fifo"
exit $failed
