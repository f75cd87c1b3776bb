#!/usr/bin/env bash
# A player's first start through the written levels of the first series in
# English, each with the window's own taps: the first start into level 1
# (first_start.txt), the dormitory and its next-level button
# (dormitory_to_corridor.txt), the corridor to its end screen and home
# (corridor_first_half.txt, corridor_second_half.txt). The analytics file
# then holds one "LevelComplete" per level, and the next level is unlocked.
#   first_start_through_series_1.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

shown=$(cat "$here/first_start.txt" "$here/dormitory_to_corridor.txt" "$here/corridor_first_half.txt" \
    "$here/corridor_second_half.txt" | "$triword" --headless --data "$data" --script - 2>"$data/log.txt") ||
    fail "the first start did not reach the corridor's end:" "$(grep -v '^\[info\]' "$data/log.txt" | tail -n 5)"
[ "$(printf '%s\n' "$shown" | tail -n 1)" = HomeScene ] || fail "the corridor's end did not lead home:" "$shown"
if grep -q '^\[error\]' "$data/log.txt"; then fail "the game logged errors:" "$(grep '^\[error\]' "$data/log.txt")"; fi

completions=$(grep '"event":"LevelComplete"' "$data/analytics.jsonl" | grep -o '"values":{[^}]*}' || true)
expected=$(printf '%s\n' '"values":{"Story":1,"Level":1}' '"values":{"Story":1,"Level":2}')
[ "$completions" = "$expected" ] || fail "expected one LevelComplete for each of levels 1 and 2:" "$(cat "$data/analytics.jsonl")"
grep -q '"unLockLevel_new":\[3,1\]' "$data/Data/PlayerData.json" ||
    fail "level 3 was not unlocked:" "$(cat "$data/Data/PlayerData.json")"
echo "a first start through levels 1 and 2 in English; one LevelComplete per level"
