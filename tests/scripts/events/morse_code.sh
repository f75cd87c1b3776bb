#!/usr/bin/env bash
# The telegraph key played as a finger would: opened with --event, a short
# press keys a dot and a held one a dash. A wrong group first (it stays
# open, nothing is replied, the tape shows it), cleared, a wrong signal
# again, then SOS: the last signals keyed spell the answer, so the stray
# one before them does no harm; the reply's result text is typed and the
# reply saved once.
#   morse_code.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/lamps_and_keys.sh"
lamps_and_keys "$2"
panel=Canvas/MorseCode key=Canvas/MorseCode/Device/Key
dot=$'press '$key$'\nrelease'
dash=$'press '$key$'\nwait 0.5\nrelease'
gap="tap $panel/NextLetter"

out=$(open_lock MorseCode 2>"$lock_data/log" <<SCRIPT
wait 0.5
expect $panel/Face/Title The telegraph key
shot $lock_data/MorseCode.png
$dash
$dot
$gap
wait 0.5
text $panel/Device/Tape/Window/Text
expect Canvas/ResultPanel/ResultText/Text
children Canvas
scene
tap $panel/Clear
expect $panel/Device/Tape/Window/Text
$dash
$dot
$dot
$dot
$gap
$dash
$dash
$dash
$gap
$dot
$dot
$dot
wait 3
expect Canvas/ResultPanel/ResultText/Text Three knocks answer from behind the wall.
wait 4
children Canvas
SCRIPT
) || fail "the telegraph key was not solved:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/MorseCode.png" || fail "the shot of the telegraph key is not 720 x 1280"
printf '%s\n' "${out%%GameScene*}" | grep -qx MorseCode || fail "the key closed after a wrong group:" "$out"
printf '%s\n' "$out" | grep -qx '— ● ' || fail "the tape did not show the wrong group:" "$out"
printf '%s\n' "${out#*GameScene}" | grep -qx MorseCode && fail "the key stayed open when solved:" "$out"
[ "$(replies_saved)" = '"tempLevelData":",I_Tap_Telegraph"' ] || fail "the key did not reply once:" "$(replies_saved)"
echo "telegraph key: a wrong group refused, SOS after a stray dash replied once"
