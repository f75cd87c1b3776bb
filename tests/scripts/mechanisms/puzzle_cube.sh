#!/usr/bin/env bash
# The puzzle cube, which is looked at and not solved: opened with --event,
# turned with a finger held on two arrows, each stopping when let go, and
# closed; nothing is replied.
#   puzzle_cube.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/mechanisms.sh"
mechanisms "$2"
panel=Canvas/PuzzleCube

out=$(open_board PuzzleCube 2>"$lock_data/log" <<SCRIPT
wait 0.5
expect $panel/Face/Title Dr. Hale's cube
press $panel/Device/Left
frames 30
dump $panel
release
press $panel/Device/Up
frames 30
release
shot $lock_data/PuzzleCube.png
dump $panel
tap $panel/Face/CloseButton
wait 1
children Canvas
SCRIPT
) || fail "the cube could not be turned:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/PuzzleCube.png" || fail "the shot of the cube is not 720 x 1280"
directions=$(printf '%s\n' "$out" | grep -o '"cubeRotateDirection": *"[A-Za-z]*"' | grep -o '[A-Za-z]*"$' | tr -d '"' | tr '\n' ' ')
[ "$directions" = "Left Null " ] || fail "the cube did not turn while held and stop when let go:" "$directions"
printf '%s\n' "$out" | grep -qx PuzzleCube && fail "the cube stayed open after its close button:" "$out"
[ -z "$(replies_saved | grep -o ',[A-Za-z_]*')" ] || fail "the cube replied:" "$(replies_saved)"
echo "puzzle cube: turned while held, stopped when let go, closed without a reply"
