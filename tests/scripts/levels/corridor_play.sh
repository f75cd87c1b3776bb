#!/usr/bin/env bash
# Plays level 2 of series 1, the corridor, from its start to its end screen
# with the window's own taps (corridor_first_half.txt, then
# corridor_second_half.txt), on a record in English that has just reached
# level 2; then the end screen has led home, the level counts as finished
# (level 3 unlocked, one "LevelComplete" for 1-2) and its save is empty.
#   corridor_play.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data/Data"
echo '{"language":"English","unLockLevel_new":[2,1],"isOldDataToNew":true}' > "$data/Data/PlayerData.json"
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

played=$(cat "$here/corridor_first_half.txt" "$here/corridor_second_half.txt" |
    "$triword" --headless --level 1-2 --data "$data" --script - 2>"$data/log.txt") ||
    fail "the corridor could not be played to its end:" "$(grep -v '^\[info\]' "$data/log.txt" | tail -n 5)"

# The first hint of the start, the cards at the end screen, then home.
expected=$(printf '%s\n' \
    "Whoever is in Room 4 won't open the door, but they do answer. Try: I + Knock on + Room 4." \
    Take Open Use Look Knock I RoomFour Portrait Drawing Stairs Hairpin OpenCabinet Logbook File UnlockedDoor \
    HomeScene)
[ "$played" = "$expected" ] || fail "the corridor went otherwise:" "$played"
if grep -q '^\[error\]' "$data/log.txt"; then fail "the game logged errors:" "$(grep '^\[error\]' "$data/log.txt")"; fi

record=$(cat "$data/Data/PlayerData.json")
grep -q '"unLockLevel_new":\[3,1\]' <<<"$record" || fail "level 3 was not unlocked:" "$record"
grep -q '"tempLevelData":""' <<<"$record" || fail "the level save was not cleared:" "$record"
completions=$(grep -c '"event":"LevelComplete".*"values":{"Story":1,"Level":2}' "$data/analytics.jsonl" || true)
[ "$completions" = 1 ] || fail "expected one LevelComplete of 1-2, found $completions:" "$(cat "$data/analytics.jsonl")"
echo "the corridor played from its start to its end screen with taps; level 3 unlocked, one LevelComplete"
