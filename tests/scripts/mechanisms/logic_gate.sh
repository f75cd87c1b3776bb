#!/usr/bin/env bash
# The relay board with the paper in hand: opened with --event, a hint page
# read and put away, one switch flipped (a wrong pattern: nothing replied,
# the board stays), then the second one that makes the answer 1100; the
# reply's result text is typed and the reply saved once.
#   logic_gate.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/mechanisms.sh"
mechanisms "$2"
panel=Canvas/LogicGate

out=$(open_board LogicGate --set Paper=Get 2>"$lock_data/log" <<SCRIPT
wait 0.5
expect $panel/Face/Title The relay board
shot $lock_data/LogicGate.png
tap $panel/TipButtons/Page2
expect $panel/TipPage2/Text The last line, underlined twice: "The door listens for the top lamp to go dark."
tap $panel/TipPage2/PutAway
tap $panel/Device/Switch0
wait 1
expect Canvas/ResultPanel/ResultText/Text
children Canvas
scene
tap $panel/Device/Switch1
wait 3
expect Canvas/ResultPanel/ResultText/Text The top lamp goes dark, and the cellar door hums open.
children Canvas
SCRIPT
) || fail "the relay board was not solved:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/LogicGate.png" || fail "the shot of the relay board is not 720 x 1280"
printf '%s\n' "${out%%GameScene*}" | grep -qx LogicGate || fail "the board closed on a wrong pattern:" "$out"
printf '%s\n' "${out#*GameScene}" | grep -qx LogicGate && fail "the board stayed open when solved:" "$out"
[ "$(grep -c "錯誤" "$lock_data/log")" = 1 ] || fail "the wrong pattern was not judged once"
[ "$(replies_saved)" = '"tempLevelData":",I_Set_Relays"' ] || fail "the board did not reply once:" "$(replies_saved)"
echo "relay board: a hint read, 1000 refused, 1100 replied once"
