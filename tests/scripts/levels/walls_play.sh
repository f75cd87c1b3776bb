#!/usr/bin/env bash
# Inside the walls (level 1-9) played by taps from its start text to Mira's
# ending and back home (walls_play.txt), from a record that has reached
# level 9: the ending is recorded (completeStory[0] gets its bit 4), the
# save is cleared, level 10 is unlocked and one "LevelComplete" for level 9
# is sent. Reached a second time, the ending sends no second one and
# changes no bit.
#   walls_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/walls/Data"
echo '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[9,1]}' \
    >"$data/walls/Data/PlayerData.json"
record=$data/walls/Data/PlayerData.json analytics=$data/walls/analytics.jsonl
out=$(play walls walls_play.txt --level 1-9)
[ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "the ending did not lead home:" "$out"
for field in '"completeStory":\[4,0\]' '"unLockLevel_new":\[10,1\]' '"tempLevelData":""'; do
    grep -q "$field" "$record" || fail "the record lacks $field after the ending:" "$(cat "$record")"
done
[ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] &&
    grep -q '"event":"LevelComplete".*"values":{"Story":1,"Level":9}' "$analytics" ||
    fail "expected one LevelComplete for level 9:" "$(cat "$analytics")"

again=$(play walls walls_ending_again.txt --level 1-9 --event Templates/Game/Event/Series_1/9/RecordsEnding)
[ "$again" = HomeScene ] || fail "the ending reached again did not lead home:" "$again"
grep -q '"completeStory":\[4,0\]' "$record" || fail "the second ending changed the record:" "$(cat "$record")"
[ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] ||
    fail "the second ending sent another LevelComplete:" "$(cat "$analytics")"
echo "level 1-9 played to Mira's ending: bit 4 recorded, level 10 unlocked, one LevelComplete, none the second time"
