#!/usr/bin/env bash
# The chapel (level 1-5) played from its start text to its end screen in
# English, by taps on the cards, the note's close button and the iron box's
# tiles (play_level_1_5.txt, which checks the texts of the moves, the
# switches, the painting, the refused and the solved box on the way); the
# end screen shows and has cleared the level's save, and its next-level
# button leads into the hall (chapel_end_to_hall.txt).
#   chapel_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english chapel
out=$(play chapel play_level_1_5.txt --level 1-5)
[ "$(tail -n 1 <<<"$out")" = GameScene ] || fail "the level did not stay in its scene:" "$out"
grep -qx NextLevelButton <<<"$out" || fail "no end screen with its next-level button:" "$out"
grep -q '"tempLevelData":""' "$data/chapel/Data/PlayerData.json" ||
    fail "the end screen left the level's save:" "$(cat "$data/chapel/Data/PlayerData.json")"
# A record that has already shown the advert notice, which would stand
# between the end screen and the next level.
mkdir -p "$data/hall/Data"
echo '{"language":"English","isShowAdsTip":true}' >"$data/hall/Data/PlayerData.json"
into=$(play hall chapel_end_to_hall.txt --level 1-5 --event Templates/Game/Event/Public/GameEnd)
[ "$into" = GameScene ] || fail "the chapel's end screen did not lead into the hall:" "$into"
echo "level 1-5 played to its end screen, which leads into the hall"
