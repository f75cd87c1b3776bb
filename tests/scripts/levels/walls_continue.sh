#!/usr/bin/env bash
# Leaves the walls half-way (through the vent, the card box opened, the
# index card read) through the menu button and continues it in a second
# run: the same cards held, no panel open, the index card's repeat text,
# the desk's drawer holding the index card's tile (the level variable
# "DeviceStatus" rebuilt by the replay, bit 4 only), and the level goes on
# to Mira's ending.
#   walls_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record walls '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[9,1]}'
leave walls 9 walls_first_half.txt walls_leave.txt
continue_holding walls 9 walls_continued.txt
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
for panel in VentMaze IndexTiles LetterWheels; do grep -qx "$panel" <<<"$canvas" && fail "the panel $panel was open after continuing:" "$canvas"; done
grep -q '"cardCount": *4\b' <<<"$continued" ||
    fail "the desk's drawer did not hold the index card's tile alone after continuing:" "$(grep -o '"cardCount": *[0-9]*' <<<"$continued")"
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued walls did not reach its ending:" "$continued"
record_has walls '"completeStory":\[4,0\]'
no_errors_logged
echo "the walls continued half-way with the same $(wc -l <<<"$held") cards, and reached Mira's ending"
