#!/usr/bin/env bash
# The screen blur: opened with --event, it puts its effect on the scene's
# "Main Camera", grows the blur for a second, goes, and the blur stays.
#   blur.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1
source "$(dirname "$0")/mechanisms.sh"
mechanisms "$2"

out=$(open_board GaussianBlurEvent 2>"$lock_data/log" <<SCRIPT
wait 0.5
children Canvas
dump Main Camera
wait 1.5
children Canvas
shot $lock_data/GaussianBlurEvent.png
dump Main Camera
SCRIPT
) || fail "the blur did not run:" "$out" "$(grep -v "^\[info\]" "$lock_data/log")"
is_screen_shot "$lock_data/GaussianBlurEvent.png" || fail "the shot of the blur is not 720 x 1280"
radii=$(printf '%s\n' "$out" | grep -o '"BlurRadius": *[0-9.]*' | grep -o '[0-9.]*$' | tr '\n' ' ')
[[ $radii =~ ^0\.5[0-9]*\ 1\.0[0-9]*\ $ ]] || fail "the blur did not grow to about 1 and stay:" "$radii"
[ "$(printf '%s\n' "$out" | grep -cx GaussianBlurEvent)" = 1 ] || fail "the blur event did not go after its second:" "$out"
echo "screen blur: grown to about 1 in a second on the Main Camera, kept after the event went"
