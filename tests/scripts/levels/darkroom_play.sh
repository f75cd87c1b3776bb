#!/usr/bin/env bash
# The darkroom (level 1-3) played from its start text to its end screen in
# English, by taps on the cards and on the touch screen's panels
# (play_level_1_3.txt, which checks each negative on the ceiling and each
# panel's reply on the way); the end screen shows and has cleared the
# level's save. The corridor's end screen leads into the darkroom
# (corridor_end_to_darkroom.txt).
#   darkroom_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english darkroom
out=$(play darkroom play_level_1_3.txt --level 1-3)
[ "$(tail -n 1 <<<"$out")" = GameScene ] || fail "the level did not stay in its scene:" "$out"
grep -qx NextLevelButton <<<"$out" || fail "no end screen with its next-level button:" "$out"
grep -q '"tempLevelData":""' "$data/darkroom/Data/PlayerData.json" ||
    fail "the end screen left the level's save:" "$(cat "$data/darkroom/Data/PlayerData.json")"
# A record that has already shown the advert notice, which would stand
# between the end screen and the next level.
mkdir -p "$data/corridor/Data"
echo '{"language":"English","isShowAdsTip":true}' >"$data/corridor/Data/PlayerData.json"
into=$(play corridor corridor_end_to_darkroom.txt --level 1-2 --event Templates/Game/Event/Public/GameEnd)
[ "$into" = GameScene ] || fail "the corridor's end screen did not lead into the darkroom:" "$into"
echo "level 1-3 played to its end screen; the corridor's end screen leads into it"
