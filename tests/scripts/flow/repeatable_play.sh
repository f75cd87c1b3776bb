#!/usr/bin/env bash
# Plays repeatable_play.txt twice, each time on a fresh data folder, and
# fails unless both runs end on the same scene, field for field: what the
# game shows may come only from its content, its record and the script,
# never from the wall clock, a random id or a memory address. The sha256 of
# the last dump is kept in DATA_DIR/final_dump.sha256, for comparing builds
# (.ci/run compares the Release and the sanitizer build).
#   repeatable_play.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"

# Plays into $data/$1 and prints the sha256 of the dump; the game's log
# goes to $data/$1.log.
play() {
    local run="$data/$1"
    if ! "$triword" --headless --data "$run" --script "$here/repeatable_play.txt" >"$run.json" 2>"$run.log"; then
        echo "the $1 run failed:" >&2; tail -n 5 "$run.log" >&2; return 1
    fi
    if ! grep -q '^  "scene": "GameScene",$' "$run.json"; then
        echo "the $1 run did not end in the level:" >&2; head -n 3 "$run.json" >&2; return 1
    fi
    sha256sum "$run.json" | cut -d ' ' -f 1
}

first=$(play first)
second=$(play second)
if [ "$first" != "$second" ]; then
    echo "the same play ended on other scenes ($first, then $second):"
    diff "$data/first.json" "$data/second.json" | head -n 40
    exit 1
fi
echo "$first" >"$data/final_dump.sha256"
echo "the same play ended twice on the scene of sha256 $first"
