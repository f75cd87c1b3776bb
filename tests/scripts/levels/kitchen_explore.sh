#!/usr/bin/env bash
# The kitchen explored off its way (kitchen_first_half.txt, then
# kitchen_explore.txt, as one run): what Aunt Wen answers through the
# cellar door depends on what I did just before; the tap turns on and off
# by turns; the first spoonfuls of congee blur the screen (the blur event
# goes, its effect stays on the camera), the second ones do not blur it
# again; with the congee eaten the numbers in the mist swim.
#   kitchen_explore.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/kitchen/Data"
echo '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[8,1]}' \
    >"$data/kitchen/Data/PlayerData.json"
out=$(cat "$here/kitchen_first_half.txt" "$here/kitchen_explore.txt" |
    "$triword" --headless --data "$data/kitchen" --script - --level 1-8 2>"$data/kitchen.log") ||
    fail "the run failed:" "$(grep -v '^\[info\]' "$data/kitchen.log" | tail -n 5)"
canvas=$(sed -n '1,/^{$/p' <<<"$out")
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$out"
grep -qx DrowsyCongee <<<"$canvas" && fail "the blur event did not go once the blur had grown:" "$canvas"
radii=$(grep -o '"BlurRadius": *[0-9.]*' <<<"$out" | grep -o '[0-9.]*$' | tr '\n' ' ')
[[ $radii =~ ^0\.[56][0-9]*\ 0\.[56][0-9]*\ $ ]] ||
    fail "expected one blur of about 0.6 on the camera after each helping, got radii:" "$radii"
[ "$(grep -c '"type": "GaussianBlur"' <<<"$out")" = 2 ] ||
    fail "the second helping blurred the screen again:" "$(grep '"type"' <<<"$out")"
if grep -q '^\[error\]' "$data/kitchen.log"; then fail "the game logged errors:" "$(grep '^\[error\]' "$data/kitchen.log")"; fi
echo "the kitchen explored: Aunt Wen answers the safe, the tap, the congee and nothing; the tap both ways; one blur"
