#!/usr/bin/env bash
# The attic (level 1-7, following Leo) played from its start text to the
# story ending and home in English, by taps on the cards and on every panel
# (play_level_1_7.txt, which checks the texts of the clues and panels on
# the way). The ending is recorded as bit 1 of completeStory[0] and
# reported once; played a second time, the record and the reports stay as
# they were.
#   attic_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english attic
record=$data/attic/Data/PlayerData.json
expected=$(printf '%s\n' BackToMenu HomeScene)
for round in first second; do
    out=$(play attic play_level_1_7.txt --level 1-7)
    [ "$out" = "$expected" ] || fail "the $round play did not end in the ending and home:" "$out"
    grep -q '"completeStory":\[1,0\]' "$record" || fail "after the $round play the ending is not recorded alone:" "$(cat "$record")"
    grep -q '"tempLevelData":""' "$record" || fail "the ending left the level's save:" "$(cat "$record")"
    completions=$(grep '"event":"LevelComplete"' "$data/attic/analytics.jsonl" | grep -o '"values":{[^}]*}' || true)
    [ "$completions" = '"values":{"Story":1,"Level":7}' ] ||
        fail "after the $round play expected one LevelComplete of level 1-7:" "$(cat "$data/attic/analytics.jsonl")"
done
echo "level 1-7 played to its ending twice: recorded as ending 1, reported once"
