#!/usr/bin/env bash
# Pictures of the lock frame's example panel, open, in each language, for a
# person to look at: OUT_DIR/Padlock_<language>.png (720 x 1280).
#   shots.sh TRIWORD OUT_DIR          e.g. shots.sh build/triword docs/shots
set -euo pipefail
triword=$1 out=$2
mkdir -p "$out"
record=$(mktemp -d)
trap 'rm -rf "$record"' EXIT
mkdir -p "$record/Data"
for language in English TraditionalChinese SimplifiedChinese; do
    echo "{\"language\":\"$language\"}" > "$record/Data/PlayerData.json"
    printf 'wait 0.5\nshot %s\n' "$out/Padlock_$language.png" |
        "$triword" --headless --data "$record" --level 1-1 --event Templates/Game/Event/Public/Padlock --script - \
            >/dev/null 2>&1
done
echo "pictures in $out"
