#!/usr/bin/env bash
# Level 1's end screen leads into level 2: the dormitory played to its end
# screen on a record in English (its advert notice already confirmed), its
# next-level button tapped, and the corridor starts new with its own title,
# start text and cards; level 2 is unlocked.
#   dormitory_to_corridor.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data/Data"
echo '{"language":"English","isShowAdsTip":true}' > "$data/Data/PlayerData.json"
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

shown=$("$triword" --headless --level 1-1 --data "$data" --script "$here/dormitory_to_corridor.txt" 2>"$data/log.txt") ||
    fail "the dormitory did not lead on:" "$(grep -v '^\[info\]' "$data/log.txt" | tail -n 5)"
expected=$(printf '%s\n' GameScene "The Corridor" \
    "I step out into a long, cold corridor. Doors along one side, a portrait at the far end, a red lamp over the last door." \
    Take Open Use Look Knock I RoomFour Portrait Drawing Stairs Cabinet RedDoor)
[ "$shown" = "$expected" ] || fail "the corridor did not start as expected:" "$shown"
grep -q '"unLockLevel_new":\[2,1\]' "$data/Data/PlayerData.json" ||
    fail "level 2 was not unlocked:" "$(cat "$data/Data/PlayerData.json")"
echo "level 1's end screen led into the corridor"
