#!/usr/bin/env bash
# The two switch grids played as a finger would: the switchboard of words
# and the touch device of plain lamps. Each opens with --event, takes one
# wrong pattern (it stays open, nothing is replied), then the right one;
# the reply's result text is typed and the reply saved once.
#   jiugongge_password.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2
source "$(dirname "$0")/lamps_and_keys.sh"

# play_grid TEMPLATE TITLE WRONG_LINE RIGHT_CELLS RESULT: a wrong pattern
# (the first two cells), then RIGHT_CELLS lit and confirmed.
play_grid() {
    local template=$1 title=$2 wrong=$3 right=$4 result=$5 panel=Canvas/$1 taps=""
    for cell in $right; do taps+="tap $panel/Device/Grid/Cell$cell"$'\n'; done
    lamps_and_keys "$data"
    local out
    out=$(open_lock "$template" 2>/dev/null <<SCRIPT
wait 0.5
expect $panel/Face/Title $title
shot $lock_data/$template.png
tap $panel/Device/Grid/Cell0
tap $panel/Device/Grid/Cell1
tap $panel/Confirm
wait 1.2
expect $panel/Face/Feedback $wrong
expect Canvas/ResultPanel/ResultText/Text
children Canvas
scene
${taps}tap $panel/Confirm
wait 3.5
expect Canvas/ResultPanel/ResultText/Text $result
wait 4
children Canvas
SCRIPT
) || fail "$template was not solved:" "$out"
    is_screen_shot "$lock_data/$template.png" || fail "the shot of $template is not 720 x 1280"
    printf '%s\n' "${out%%GameScene*}" | grep -qx "$template" || fail "$template closed after a wrong pattern:" "$out"
    printf '%s\n' "${out#*GameScene}" | grep -qx "$template" && fail "$template stayed open when solved:" "$out"
    [ "$(replies_saved)" = "\"tempLevelData\":\",$6\"" ] || fail "$template did not reply $6 once:" "$(replies_saved)"
}

play_grid JiugonggePassword "The switchboard" "The lamps flicker and go dark." "0 4 8" \
    "Far below, the cellar door unbolts." I_Flip_Switchboard
play_grid JiugonggeLamps "The touch device" "The glass flashes red, then goes dark." "1 3 4 5 7" \
    "The glass glows warm under my hand." I_Touch_Device
echo "switch grids: a wrong pattern refused, the right one replied once"
