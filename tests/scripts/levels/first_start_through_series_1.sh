#!/usr/bin/env bash
# A player's first start through the written levels of the first series in
# English, each with the window's own taps: the first start into level 1
# (first_start.txt), the dormitory and its next-level button
# (dormitory_to_corridor.txt), the corridor to its end screen and home
# (corridor_first_half.txt, corridor_second_half.txt), the level page's
# level 3 (home_to_darkroom.txt), the darkroom to its end screen
# (play_level_1_3.txt), its next-level button (darkroom_to_laboratory.txt)
# the laboratory to its end screen (play_level_1_4.txt), its next-level
# button (laboratory_to_chapel.txt) and the chapel to its end screen
# (play_level_1_5.txt). The analytics file
# then holds one "LevelComplete" per level, and the next level is unlocked.
#   first_start_through_series_1.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

shown=$(cat "$here/first_start.txt" "$here/dormitory_to_corridor.txt" "$here/corridor_first_half.txt" \
    "$here/corridor_second_half.txt" "$here/home_to_darkroom.txt" "$here/play_level_1_3.txt" \
    "$here/darkroom_to_laboratory.txt" "$here/play_level_1_4.txt" "$here/laboratory_to_chapel.txt" \
    "$here/play_level_1_5.txt" |
    "$triword" --headless --data "$data" --script - 2>"$data/log.txt") ||
    fail "the first start did not reach the chapel's end:" "$(grep -v '^\[info\]' "$data/log.txt" | tail -n 5)"
grep -qx HomeScene <<<"$shown" || fail "the corridor's end did not lead home:" "$shown"
[ "$(grep -cx NextLevelButton <<<"$shown")" = 3 ] ||
    fail "the darkroom, the laboratory and the chapel did not each end on their end screens:" "$shown"
if grep -q '^\[error\]' "$data/log.txt"; then fail "the game logged errors:" "$(grep '^\[error\]' "$data/log.txt")"; fi

completions=$(grep '"event":"LevelComplete"' "$data/analytics.jsonl" | grep -o '"values":{[^}]*}' || true)
expected=$(printf '%s\n' '"values":{"Story":1,"Level":1}' '"values":{"Story":1,"Level":2}' \
    '"values":{"Story":1,"Level":3}' '"values":{"Story":1,"Level":4}' '"values":{"Story":1,"Level":5}')
[ "$completions" = "$expected" ] || fail "expected one LevelComplete for each of levels 1 to 5:" "$(cat "$data/analytics.jsonl")"
grep -q '"unLockLevel_new":\[6,1\]' "$data/Data/PlayerData.json" ||
    fail "level 6 was not unlocked:" "$(cat "$data/Data/PlayerData.json")"
echo "a first start through levels 1 to 5 in English; one LevelComplete per level"
