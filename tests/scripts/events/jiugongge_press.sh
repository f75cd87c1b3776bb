#!/usr/bin/env bash
# The nine keys played as a finger would: opened with --event, a wrong
# order of nine keys (it stays open, nothing is replied, the keys go out a
# second later), then the right order; the reply's result text is typed,
# the reply saved once, and the card it gave keeps the panel shut.
#   jiugongge_press.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/lamps_and_keys.sh"
lamps_and_keys "$2"
panel=Canvas/JiugonggePress keys=Canvas/JiugonggePress/Device/Grid

out=$(open_lock JiugonggePress 2>/dev/null <<SCRIPT
wait 0.5
expect $panel/Face/Title The nine keys
shot $lock_data/JiugonggePress.png
tap $keys/Key0
tap $keys/Key1
tap $keys/Key2
tap $keys/Key3
tap $keys/Key4
tap $keys/Key5
tap $keys/Key6
tap $keys/Key7
tap $keys/Key8
wait 0.2
expect $panel/Face/Feedback The keys click back, one by one.
wait 1
expect Canvas/ResultPanel/ResultText/Text
children Canvas
scene
tap $keys/Key1
tap $keys/Key5
tap $keys/Key7
tap $keys/Key3
wait 3
expect Canvas/ResultPanel/ResultText/Text A hidden drawer clicks open.
wait 4
children Canvas
SCRIPT
) || fail "the nine keys were not solved:" "$out"
is_screen_shot "$lock_data/JiugonggePress.png" || fail "the shot of the nine keys is not 720 x 1280"
printf '%s\n' "${out%%GameScene*}" | grep -qx JiugonggePress || fail "the keys closed after a wrong order:" "$out"
printf '%s\n' "${out#*GameScene}" | grep -qx JiugonggePress && fail "the keys stayed open when solved:" "$out"
[ "$(replies_saved)" = '"tempLevelData":",I_Press_Keys"' ] || fail "the keys did not reply once:" "$(replies_saved)"

# The drawer it gave is the keys' completeItem: they open no more.
out=$(open_lock JiugonggePress --give Drawer 2>/dev/null <<SCRIPT
wait 1
expect Canvas/ResultPanel/ResultText/Text It's already open.
children Canvas
SCRIPT
) || fail "the nine keys opened again:" "$out"
printf '%s\n' "$out" | grep -qx JiugonggePress && fail "the solved keys showed:" "$out"
echo "nine keys: a wrong order refused, the right one replied once, then shut"
