#!/usr/bin/env bash
# Leaves the kitchen half-way (the stove heated, the safe opened, the
# notebook read, the tap left running, the congee eaten) through the menu
# button and continues it in a second run: the same cards held, the heated
# stove does not open again (its misted window is held), the tap is still
# running and the congee still eaten (level variables, which their events
# set again on the replay), the blur is back, and the level goes on to the
# cellar ending.
#   kitchen_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/kitchen/Data"
echo '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[8,1]}' \
    >"$data/kitchen/Data/PlayerData.json"
# run LOG SCRIPTS... [-- OPTIONS]: the scripts one after the other, as one run.
run() {
    local log=$1
    shift
    local scripts=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do scripts+=("$here/$1"); shift; done
    [ $# -eq 0 ] || shift
    cat "${scripts[@]}" | "$triword" --headless --data "$data/kitchen" --script - "$@" 2>"$data/$log.log" ||
        fail "the run of ${scripts[*]##*/} failed:" "$(grep -v '^\[info\]' "$data/$log.log" | tail -n 5)"
}
left=$(run left kitchen_first_half.txt kitchen_tap_and_congee.txt kitchen_leave.txt -- --level 1-8)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the menu button did not lead home:" "$left"
held=$(sed '$d' <<<"$left")
continued=$(run continued kitchen_continued.txt -- --level 1-8 --continue)
after=$(head -n "$(wc -l <<<"$held")" <<<"$continued")
[ "$after" = "$held" ] || fail "cards when leaving: $(echo $held); after continuing:" "$after"
canvas=$(sed -n "$(($(wc -l <<<"$held") + 1)),/^GameScene$/p" <<<"$continued")
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
grep -qx Stove <<<"$canvas" && fail "the heated stove opened again:" "$canvas"
[ "$(grep -c '"type": "GaussianBlur"' <<<"$continued")" = 1 ] ||
    fail "the continued kitchen is not blurred once by the congee eaten before:" "$continued"
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued kitchen did not reach its ending:" "$continued"
grep -q '"completeStory":\[2,0\]' "$data/kitchen/Data/PlayerData.json" ||
    fail "the continued kitchen's ending was not recorded:" "$(cat "$data/kitchen/Data/PlayerData.json")"
for log in "$data/left.log" "$data/continued.log"; do
    if grep -q '^\[error\]' "$log"; then fail "the game logged errors:" "$(grep '^\[error\]' "$log")"; fi
done
echo "the kitchen continued half-way with the same $(wc -l <<<"$held") cards, and reached its ending"
