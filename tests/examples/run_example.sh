#!/bin/sh
# Runs one example script with the command its header gives, the way a reader would copy it:
# headless with fixed steps, its data folder and screenshots moved under WORK. The run fails
# when the game exits non-zero, which a script's broken promise (an expect line) makes it do.
#
#   run_example.sh GAME EXAMPLE SOURCE_DIR WORK [keep-data]
#
# keep-data keeps what the data folder holds (an example that goes on from another's run).
set -eu
game=$1 example=$2 source=$3 work=$4 keep=${5:-}

# The command: from the header line that starts with "princess" to the first line that
# doesn't end in a backslash.
cmd=$(awk '/^#[ \t]*princess / { on = 1 }
           on { line = $0; sub(/^#[ \t]*/, "", line); more = sub(/\\$/, "", line)
                printf "%s ", line; if (!more) exit }' "$example")
fail() { echo "run_example: $example: $*" >&2; exit 1; }
[ -n "$cmd" ] || fail "no command in the header"
case " $cmd " in *" --headless "*) ;; *) fail "the header's command must run --headless" ;; esac
case " $cmd " in *" --fixed-dt "*) ;; *) fail "the header's command must run with --fixed-dt" ;; esac
case " $cmd " in *" --data-dir /tmp/"*) ;; *) fail "the header's command needs --data-dir /tmp/NAME of its own" ;; esac

data=$(printf '%s\n' "$cmd" | sed -n 's/.*--data-dir \/tmp\/\([^ ]*\).*/\1/p')
[ -n "$keep" ] || rm -rf "$work/data/$data"
rm -rf "$work/shots/${example##*/}"
mkdir -p "$work/data" "$work/shots"
cmd=$(printf '%s\n' "$cmd" | sed "s|^princess |'$game' |; s|--data-dir /tmp/|--data-dir $work/data/|;
      s|--shots [^ ]*|--shots $work/shots/${example##*/}|; s|docs/examples/|$source/docs/examples/|g")
echo "$cmd ${EXAMPLE_EXTRA:-}"
eval "exec $cmd ${EXAMPLE_EXTRA:-}"
