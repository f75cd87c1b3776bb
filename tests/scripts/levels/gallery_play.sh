#!/usr/bin/env bash
# The gallery (level 1-10) played from its start text to the true ending
# and home, by taps (gallery_play.txt, which checks the wall's look before
# and after a portrait comes down, the wall done, the miniature case and
# the wiring board on the way), on a record in English that holds the three
# companions' endings and has just reached level 10. Then the record holds
# the true ending (completeStory[0] 7 + 8 = 15), the level's save is empty,
# one "LevelComplete" of 1-10 was sent, and the inbox has not granted the
# true-ending hint. Played a second time, the ending sends no second
# "LevelComplete" and changes no bit.
#   gallery_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/gallery/Data"
echo '{"language":"English","unLockLevel_new":[10,1],"completeStory":[7,0],"isOldDataToNew":true}' \
    >"$data/gallery/Data/PlayerData.json"
record() { cat "$data/gallery/Data/PlayerData.json"; }
completions() { grep -c '"event":"LevelComplete".*"values":{"Story":1,"Level":10}' "$data/gallery/analytics.jsonl" || true; }

for run in first second; do
    out=$(play gallery gallery_play.txt --level 1-10)
    [ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "the $run run did not end at home:" "$out"
    grep -qx SkipButton <<<"$out" || fail "the $run run met no rating prompt:" "$out"
    grep -qx BackToMenu <<<"$out" || fail "the $run run met no ending with its way home:" "$out"
    if grep -q '^\[error\]' "$data/gallery.log"; then fail "the game logged errors:" "$(grep '^\[error\]' "$data/gallery.log")"; fi
    grep -q '"completeStory":\[15,0\]' <<<"$(record)" || fail "the true ending is not recorded after the $run run:" "$(record)"
    grep -q '"tempLevelData":""' <<<"$(record)" || fail "the ending left the level's save:" "$(record)"
    [ "$(completions)" = 1 ] || fail "expected one LevelComplete of 1-10 after the $run run, found $(completions):" \
        "$(cat "$data/gallery/analytics.jsonl")"
    if grep -q '"Level1TrueEndingTip"' <<<"$(record)"; then
        fail "the inbox granted the true-ending hint to a player who has the true ending:" "$(record)"
    fi
done
echo "level 1-10 played to the true ending twice; completeStory 15, one LevelComplete, no true-ending hint"
