#!/usr/bin/env bash
# Pictures of the lock panels for a person to look at, in each language:
# the frame's example panel open (OUT_DIR/Padlock_<language>.png), and
# every lock of tests/scripts/events/locks/ open, after its wrong entry and
# solved (OUT_DIR/<lock>_open_<language>.png, ..._wrong_..., ..._solved_...),
# all 720 x 1280.
#   shots.sh TRIWORD OUT_DIR          e.g. shots.sh build/triword docs/shots
set -euo pipefail
triword=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Data"
languages=(English TraditionalChinese SimplifiedChinese)
for language in "${languages[@]}"; do
    echo "{\"language\":\"$language\"}" > "$work/Data/PlayerData.json"
    printf 'wait 0.5\nshot %s\n' "$out/Padlock_$language.png" |
        "$triword" --headless --data "$work" --level 1-1 --event Templates/Game/Event/Public/Padlock --script - \
            >/dev/null 2>&1
done
for scenario in "$here"/locks/*.txt; do
    for language in "${languages[@]}"; do
        bash "$here/play_lock.sh" "$triword" "$work/locks" "$(basename "$scenario" .txt)" "$language" "$out" >/dev/null
    done
done
echo "pictures in $out"
