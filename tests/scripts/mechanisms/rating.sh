#!/usr/bin/env bash
# The rating prompt at the end of the newest level: opened with --event over
# a blurred level, it counts the level (reported once), rating opens the
# store page of the settings and hands over to the end screen, which shows
# its text and reports nothing more.
#   rating.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/mechanisms.sh"
mechanisms "$2"
# Level 9-5 is series 9's newest level.
echo '{"language":"English","unLockLevel_new":[1,1,1,1,1,1,1,1,5]}' >"$lock_data/record/Data/PlayerData.json"

out=$(open_board Rating 2>"$lock_data/log" <<SCRIPT
wait 0.5
expect Canvas/Rating/Face/Title Like the house?
shot $lock_data/Rating.png
tap Canvas/Rating/Content/RateButton
wait 1
expect Canvas/GameEnd/Window/Text One more door behind you. Somewhere in the house, a clock starts ticking again.
children Canvas
SCRIPT
) || fail "the rating prompt did not lead to the end screen:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/Rating.png" || fail "the shot of the rating prompt is not 720 x 1280"
printf '%s\n' "$out" | grep -qx Rating && fail "the rating prompt stayed:" "$out"
grep -q "open url https://example.com/triword/EXAMPLE-rating-store" "$lock_data/log" ||
    fail "the store page of the settings was not opened"
[ "$(grep -c '"LevelComplete"' "$lock_data/record/analytics.jsonl")" = 1 ] ||
    fail "the first completion was not reported once:" "$(cat "$lock_data/record/analytics.jsonl")"
grep -q '"unLockLevel_new":\[1,1,1,1,1,1,1,1,6\]' "$lock_data/record/Data/PlayerData.json" ||
    fail "the next level was not unlocked once:" "$(cat "$lock_data/record/Data/PlayerData.json")"
echo "rating prompt: the level counted and reported once, the store page opened, the end screen shown"
