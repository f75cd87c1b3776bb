#!/usr/bin/env bash
# The boiler played as a finger would: opened with --event, stoked past the
# amber band (nothing counts there, nothing is replied), left to cool, then
# held in the band with taps in rhythm for five seconds and, with the
# button held down, above the orange mark for ten; the reply's result text
# is typed and the reply saved once.
#   heating.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/mechanisms.sh"
mechanisms "$2"
panel=Canvas/Heating stoke=Canvas/Heating/Device/StokeButton countdown=Canvas/Heating/Device/Countdown

out=$(open_board Heating 2>"$lock_data/log" <<SCRIPT
wait 0.5
expect $panel/Face/Title The cellar boiler
shot $lock_data/Heating.png
$(taps 14 "$stoke")
wait 0.2
expect $countdown
wait 1
expect Canvas/ResultPanel/ResultText/Text
children Canvas
scene
wait 6
$(taps 11 "$stoke")
$(for i in $(seq 14); do printf 'wait 0.38\ntap %s\n' "$stoke"; done)
expect $panel/Face/Feedback Now drive it past the orange mark and hold it there!
press $stoke
wait 2
text $countdown
wait 10
release
wait 3
expect Canvas/ResultPanel/ResultText/Text The pipes knock, then sing. Steam fills the cellar.
children Canvas
SCRIPT
) || fail "the boiler was not solved:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/Heating.png" || fail "the shot of the boiler is not 720 x 1280"
printf '%s\n' "${out%%GameScene*}" | grep -qx Heating || fail "the boiler closed while too hot:" "$out"
printf '%s\n' "${out#*GameScene}" | grep -qx Heating && fail "the boiler stayed open when both stages were held:" "$out"
grep -q "完成" "$lock_data/log" || fail "the boiler did not log its completion"
[ "$(replies_saved)" = '"tempLevelData":",I_Stoke_Boiler"' ] || fail "the boiler did not reply once:" "$(replies_saved)"
echo "boiler: too hot refused, the band held by taps and the mark by a held finger, replied once"
