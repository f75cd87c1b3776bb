#!/usr/bin/env bash
# Leaves the walls half-way (through the vent, the card box opened, the
# index card read) through the menu button and continues it in a second
# run: the same cards held, no panel open, the index card's repeat text,
# the desk's drawer holding the index card's tile (the level variable
# "DeviceStatus" rebuilt by the replay, bit 4 only), and the level goes on
# to Mira's ending.
#   walls_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/walls/Data"
echo '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[9,1]}' \
    >"$data/walls/Data/PlayerData.json"
# run LOG SCRIPTS... [-- OPTIONS]: the scripts one after the other, as one run.
run() {
    local log=$1
    shift
    local scripts=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do scripts+=("$here/$1"); shift; done
    [ $# -eq 0 ] || shift
    cat "${scripts[@]}" | "$triword" --headless --data "$data/walls" --script - "$@" 2>"$data/$log.log" ||
        fail "the run of ${scripts[*]##*/} failed:" "$(grep -v '^\[info\]' "$data/$log.log" | tail -n 5)"
}
left=$(run left walls_first_half.txt walls_leave.txt -- --level 1-9)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the menu button did not lead home:" "$left"
held=$(sed '$d' <<<"$left")
continued=$(run continued walls_continued.txt -- --level 1-9 --continue)
after=$(head -n "$(wc -l <<<"$held")" <<<"$continued")
[ "$after" = "$held" ] || fail "cards when leaving: $(echo $held); after continuing:" "$after"
canvas=$(sed -n "$(($(wc -l <<<"$held") + 1)),/^GameScene$/p" <<<"$continued")
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
for panel in VentMaze IndexTiles LetterWheels; do grep -qx "$panel" <<<"$canvas" && fail "the panel $panel was open after continuing:" "$canvas"; done
grep -q '"cardCount": *4\b' <<<"$continued" ||
    fail "the desk's drawer did not hold the index card's tile alone after continuing:" "$(grep -o '"cardCount": *[0-9]*' <<<"$continued")"
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued walls did not reach its ending:" "$continued"
grep -q '"completeStory":\[4,0\]' "$data/walls/Data/PlayerData.json" ||
    fail "the continued walls's ending was not recorded:" "$(cat "$data/walls/Data/PlayerData.json")"
for log in "$data/left.log" "$data/continued.log"; do
    if grep -q '^\[error\]' "$log"; then fail "the game logged errors:" "$(grep '^\[error\]' "$log")"; fi
done
echo "the walls continued half-way with the same $(wc -l <<<"$held") cards, and reached Mira's ending"
