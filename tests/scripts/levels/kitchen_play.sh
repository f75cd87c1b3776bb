#!/usr/bin/env bash
# The kitchen (level 1-8) played by taps from its start text to the cellar
# ending and back home (kitchen_play.txt), from a record that has reached
# level 8: the ending is recorded (completeStory[0] gets its bit 2), the
# save is cleared, level 9 is unlocked and one "LevelComplete" for level 8
# is sent. Reached a second time, the ending sends no second one and
# changes no bit.
#   kitchen_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/kitchen/Data"
echo '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[8,1]}' \
    >"$data/kitchen/Data/PlayerData.json"
record=$data/kitchen/Data/PlayerData.json analytics=$data/kitchen/analytics.jsonl
out=$(play kitchen kitchen_play.txt --level 1-8)
[ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "the ending did not lead home:" "$out"
for field in '"completeStory":\[2,0\]' '"unLockLevel_new":\[9,1\]' '"tempLevelData":""'; do
    grep -q "$field" "$record" || fail "the record lacks $field after the ending:" "$(cat "$record")"
done
[ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] &&
    grep -q '"event":"LevelComplete".*"values":{"Story":1,"Level":8}' "$analytics" ||
    fail "expected one LevelComplete for level 8:" "$(cat "$analytics")"

again=$(play kitchen kitchen_ending_again.txt --level 1-8 --event Templates/Game/Event/Series_1/8/CellarEnding)
[ "$again" = HomeScene ] || fail "the ending reached again did not lead home:" "$again"
grep -q '"completeStory":\[2,0\]' "$record" || fail "the second ending changed the record:" "$(cat "$record")"
[ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] ||
    fail "the second ending sent another LevelComplete:" "$(cat "$analytics")"
echo "level 1-8 played to the cellar ending: bit 2 recorded, level 9 unlocked, one LevelComplete, none the second time"
