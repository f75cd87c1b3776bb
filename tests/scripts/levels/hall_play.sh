#!/usr/bin/env bash
# The hall (level 1-6) played from its start text to the choice panel in
# English, by taps (play_level_1_6.txt, which checks the replies on the
# way and a confirm with nobody chosen); the level's save holds the three
# replies that led there.
#   hall_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english hall
out=$(play hall play_level_1_6.txt --level 1-6)
[ "$(tail -n 1 <<<"$out")" = GameScene ] || fail "the level did not stay in its scene:" "$out"
grep -qx 6ChooseCharacter <<<"$out" || fail "the choice panel is not open:" "$out"
grep -q '"tempLevelData":",I_Ask_AuntWen,I_Use_Lamp,I_Open_Pictures"' "$data/hall/Data/PlayerData.json" ||
    fail "the level's save is not the way to the choice:" "$(cat "$data/hall/Data/PlayerData.json")"
grep -q '無效' "$data/hall.log" || fail "the empty confirm was not refused:" "$(tail -n 5 "$data/hall.log")"
echo "level 1-6 played to its choice panel"
