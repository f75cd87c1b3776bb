#!/usr/bin/env bash
# Pictures of the boiler, the relay board, the puzzle cube, the rating
# prompt and the screen blur in each language, for a person to look at:
# OUT_DIR/<template>_<state>_<language>.png (720 x 1280). The boiler open,
# in its band (the countdown running) and above its mark; the relay board
# open (the paper in hand), a hint page read, a wrong pattern and the right
# one; the cube open and turned; the rating prompt over its blur; a level
# under the screen blur.
#   shots.sh TRIWORD OUT_DIR     e.g. ... build/triword docs/shots
set -euo pipefail
triword=$(realpath "$1") out=$(realpath -m "$2")
source "$(dirname "$0")/mechanisms.sh"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mechanisms "$work"

# shoot TEMPLATE LANGUAGE [OPTIONS]: plays the script on stdin, {shot}
# standing for the picture's path without its state and ending.
shoot() { shoot_panel open_board "$out" "$@"; }

heating_script() {
    local stoke=Canvas/Heating/Device/StokeButton
    printf 'wait 0.5\nshot {shot}open{end}\n'
    taps 11 "$stoke"
    printf 'wait 0.38\ntap %s\nwait 0.38\ntap %s\nshot {shot}band{end}\n' "$stoke" "$stoke"
    for i in $(seq 12); do printf 'wait 0.38\ntap %s\n' "$stoke"; done
    printf 'press %s\nwait 4\nshot {shot}high{end}\nrelease\n' "$stoke"
}

gate_script() {
    local panel=Canvas/LogicGate
    printf 'wait 0.5\nshot {shot}open{end}\n'
    printf 'tap %s/TipButtons/Page1\nshot {shot}hint{end}\ntap %s/TipPage1/PutAway\n' "$panel" "$panel"
    printf 'tap %s/Device/Switch0\nshot {shot}wrong{end}\n' "$panel"
    printf 'tap %s/Device/Switch1\nshot {shot}solved{end}\n' "$panel"
}

cube_script() {
    printf 'wait 0.5\nshot {shot}open{end}\n'
    printf 'press Canvas/PuzzleCube/Device/Left\nframes 40\nrelease\n'
    printf 'press Canvas/PuzzleCube/Device/Up\nframes 35\nshot {shot}turned{end}\nrelease\n'
}

for language in English TraditionalChinese SimplifiedChinese; do
    heating_script | shoot Heating "$language"
    gate_script | shoot LogicGate "$language" --set Paper=Get
    cube_script | shoot PuzzleCube "$language"
    printf 'wait 0.5\nshot {shot}open{end}\n' | shoot Rating "$language"
    printf 'wait 1.5\nshot {shot}blurred{end}\n' | shoot GaussianBlurEvent "$language"
done
echo "pictures in $out"
