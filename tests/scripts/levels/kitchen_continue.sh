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
source "$(dirname "$0")/common.bash"

start_record kitchen '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[8,1]}'
leave kitchen 8 kitchen_first_half.txt kitchen_tap_and_congee.txt kitchen_leave.txt
continue_holding kitchen 8 kitchen_continued.txt
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
grep -qx Stove <<<"$canvas" && fail "the heated stove opened again:" "$canvas"
[ "$(grep -c '"type": "GaussianBlur"' <<<"$continued")" = 1 ] ||
    fail "the continued kitchen is not blurred once by the congee eaten before:" "$continued"
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued kitchen did not reach its ending:" "$continued"
record_has kitchen '"completeStory":\[2,0\]'
no_errors_logged
echo "the kitchen continued half-way with the same $(wc -l <<<"$held") cards, and reached its ending"
