#!/usr/bin/env bash
# Pictures of the corridor's panels for a person to look at, in each
# language (OUT_DIR/<picture>_<language>.png, 720 x 1280): the level as it
# starts, its hints, and with the cabinet open (its most cards); the pin
# lock open (also at the largest text size), after a pin drops, with a pin
# set, and opening; the lockbox open, refusing a code, and opening; and the
# paper with hint pages (not in a level yet: opened over its fixture level,
# tests/fixtures/levels).
# CTest runs it into the build folder;
#   corridor_shots.sh build/triword docs/shots
# makes docs/shots again.
#   corridor_shots.sh TRIWORD OUT_DIR
set -euo pipefail
triword=$(realpath "$1") out=$2 here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/record/Data" "$work/content"
cp -r "$root/content/." "$root/tests/fixtures/levels/content/." "$work/content"

# [TEXT_SIZE=N] shoot LANGUAGE LEVEL [--event TEMPLATE]: runs the driver
# script on standard input over a new game of LEVEL in LANGUAGE (at the
# reader's text size N: 0 normal, 2 largest).
shoot() {
    local language=$1 level=$2
    shift 2
    echo "{\"language\":\"$language\",\"textSize\":${TEXT_SIZE:-0}}" > "$work/record/Data/PlayerData.json"
    if ! "$triword" --headless --content "$work/content" --data "$work/record" --level "$level" "$@" \
        --script - >/dev/null 2>"$work/log.txt"; then
        echo "corridor shots ($language, $level $*) failed:" >&2
        grep -v '^\[info\]' "$work/log.txt" | tail -n 5 >&2
        return 1
    fi
}

lock=Canvas/HairpinLock/Device/Buttons
for language in English TraditionalChinese SimplifiedChinese; do
    shoot "$language" 1-2 <<SCRIPT
wait 0.5
tap Canvas/FinshResultText
wait 2
shot $out/Corridor_level_$language.png
tap Canvas/TopBar/HintButton
wait 0.3
tap Canvas/GameTip/Panel/Window/Items/GameTipItem
shot $out/Corridor_hints_$language.png
SCRIPT
    # The first half's checks of English texts are left out.
    { grep -v '^expect ' "$here/corridor_first_half.txt"; printf 'wait 1\nshot %s\n' "$out/Corridor_cabinet_open_$language.png"; } |
        shoot "$language" 1-2
    # The pin lock's arrows and numbers at the largest text size too.
    TEXT_SIZE=2 shoot "$language" 1-2 --event Templates/Game/Event/Series_1/2/HairpinLock <<SCRIPT
wait 0.5
shot $out/HairpinLock_largest_$language.png
SCRIPT
    shoot "$language" 1-2 --event Templates/Game/Event/Series_1/2/HairpinLock <<SCRIPT
wait 0.5
shot $out/HairpinLock_open_$language.png
tap $lock/RightButton
wait 0.4
tap $lock/LiftButton
wait 0.7
shot $out/HairpinLock_drop_$language.png
tap $lock/RightButton
wait 0.4
tap $lock/LiftButton
wait 0.7
shot $out/HairpinLock_set_$language.png
tap $lock/LeftButton
wait 0.4
tap $lock/LeftButton
wait 0.4
tap $lock/LiftButton
wait 0.7
tap $lock/RightButton
wait 0.4
tap $lock/RightButton
wait 0.4
tap $lock/RightButton
wait 0.4
tap $lock/LiftButton
wait 0.7
tap $lock/LeftButton
wait 0.4
tap $lock/LeftButton
wait 0.4
tap $lock/LiftButton
frames 30
shot $out/HairpinLock_solved_$language.png
SCRIPT
    keys=Canvas/LockboxKeypad/Device/Keys
    shoot "$language" 1-2 --event Templates/Game/Event/Series_1/2/LockboxKeypad <<SCRIPT
wait 0.5
shot $out/LockboxKeypad_open_$language.png
tap $keys/Key1
tap $keys/Key2
tap $keys/Key3
tap $keys/Key4
frames 3
shot $out/LockboxKeypad_wrong_$language.png
wait 0.5
tap $keys/Key2
tap $keys/Key1
tap $keys/Key0
tap $keys/Key0
shot $out/LockboxKeypad_solved_$language.png
SCRIPT
    shoot "$language" 9-3 --event Templates/Game/Event/Series_9/3/Paper <<SCRIPT
wait 0.5
shot $out/Paper_open_$language.png
tap Canvas/Paper/Device/Tips/Tip1
shot $out/Paper_page_$language.png
SCRIPT
done
echo "corridor pictures in $out"
