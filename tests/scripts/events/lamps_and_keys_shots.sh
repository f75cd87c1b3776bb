#!/usr/bin/env bash
# Pictures of the switch grids, the nine keys and the telegraph key in each
# language, for a person to look at: OUT_DIR/<template>_<state>_<language>.png
# (720 x 1280), the states open, lit (some switches on, keys pressed, the
# key held), wrong (the error flash and shake; for the telegraph key, wrong
# signals on the tape) and solved.
#   lamps_and_keys_shots.sh TRIWORD OUT_DIR     e.g. ... build/triword docs/shots
set -euo pipefail
triword=$(realpath "$1") out=$(realpath -m "$2")
source "$(dirname "$0")/lamps_and_keys.sh"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lamps_and_keys "$work"

# shoot TEMPLATE LANGUAGE: plays the script on stdin, {shot} standing for
# the picture's path without its state and ending.
shoot() { shoot_panel open_lock "$out" "$@"; }

grid_script() {  # PANEL_PATH RIGHT_CELLS...
    local panel=$1 cell
    shift
    printf 'wait 0.5\nshot {shot}open{end}\n'
    printf 'tap %s/Device/Grid/Cell0\ntap %s/Device/Grid/Cell4\nshot {shot}lit{end}\n' "$panel" "$panel"
    printf 'tap %s/Device/Grid/Cell1\ntap %s/Confirm\nframes 8\nshot {shot}wrong{end}\nwait 1.2\n' "$panel" "$panel"
    for cell in "$@"; do printf 'tap %s/Device/Grid/Cell%s\n' "$panel" "$cell"; done
    printf 'tap %s/Confirm\nwait 0.5\nshot {shot}solved{end}\n' "$panel"
}

press_script() {
    local keys=Canvas/JiugonggePress/Device/Grid key
    printf 'wait 0.5\nshot {shot}open{end}\n'
    printf 'tap %s/Key1\ntap %s/Key5\nshot {shot}lit{end}\n' "$keys" "$keys"
    for key in 0 2 3 4 6 7 8; do printf 'tap %s/Key%s\n' "$keys" "$key"; done
    printf 'frames 8\nshot {shot}wrong{end}\nwait 1.2\n'
    for key in 1 5 7; do printf 'tap %s/Key%s\n' "$keys" "$key"; done
    printf 'press %s/Key3\nrelease\nshot {shot}solved{end}\n' "$keys"
}

morse_script() {
    local key=Canvas/MorseCode/Device/Key gap=Canvas/MorseCode/NextLetter
    local dot="press $key"$'\n'release dash="press $key"$'\n'"wait 0.5"$'\n'release
    printf 'wait 0.5\nshot {shot}open{end}\n'
    printf '%s\n' "$dash" "$dot" "$dash" "tap $gap" "$dot" "$dot" "press $key" "frames 3" "shot {shot}lit{end}" release
    printf '%s\n' "$dash" "tap $gap" "$dash" "$dot" "wait 0.3" "shot {shot}wrong{end}"
    printf '%s\n' "tap Canvas/MorseCode/Clear" "$dot" "$dot" "$dot" "tap $gap" "$dash" "$dash" "$dash" "tap $gap"
    printf '%s\n' "$dot" "$dot" "$dot" "wait 0.3" "shot {shot}solved{end}"
}

for language in English TraditionalChinese SimplifiedChinese; do
    grid_script Canvas/JiugonggePassword 0 4 8 | shoot JiugonggePassword "$language"
    grid_script Canvas/JiugonggeLamps 1 3 4 5 7 | shoot JiugonggeLamps "$language"
    press_script | shoot JiugonggePress "$language"
    morse_script | shoot MorseCode "$language"
done
echo "pictures in $out"
