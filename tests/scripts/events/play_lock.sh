#!/usr/bin/env bash
# Plays one lock panel as a finger would, from a scenario of driver
# commands (tests/scripts/events/locks/NAME.txt), over the lock room (level
# 9-3, tests/fixtures/events/locks/) laid on the game's content:
#   play_lock.sh TRIWORD WORK_DIR NAME [LANGUAGE [SHOTS_DIR]]
# LANGUAGE is English unless given; the shots go to WORK_DIR/shots unless
# SHOTS_DIR is given.
#
# A scenario opens the panel with --event, makes one wrong entry, lists
# `children Canvas` (the panel must still be open) and solves it; its last
# command prints the result text. Its header names what the run must show:
#   # event: Templates/Game/Event/Public/SafeLock
#   # reply: I_Open_Safe                   the one reply saved at the end
#   # result: The safe door swings open.   the last line printed (English)
#   # options: --set DeviceStatus=7        more options for triword, if any
# In the commands, {shots} and {language} stand for the shots' folder and
# the language; every shot must be a whole screen (720 x 1280).
set -euo pipefail
triword=$1 work=$2 name=$3 language=${4:-English}
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
scenario=$here/locks/$name.txt
shots=${5:-$work/shots}
fail() { echo "$name ($language): $1"; shift; printf '%s\n' "$@"; exit 1; }
header() { sed -n "s/^# $1: //p" "$scenario"; }

[ -f "$scenario" ] || fail "no scenario $scenario"
event=$(header event) reply=$(header reply) result=$(header result)
read -ra options <<<"$(header options)"
lock=${event##*/}

# The lock room over the game's content, made once per work folder.
content=$work/content
if [ ! -f "$content/.ready" ]; then
    rm -rf "$content"
    mkdir -p "$content"
    cp -r "$root/content/." "$content"
    cp -r "$root/tests/fixtures/events/locks/." "$content"
    touch "$content/.ready"
fi
record=$work/record-$name-$language
rm -rf "$record"
mkdir -p "$record/Data" "$shots"
echo "{\"language\":\"$language\"}" > "$record/Data/PlayerData.json"

script=$work/$name-$language.txt
sed -e "s|{shots}|$shots|g" -e "s|{language}|$language|g" "$scenario" > "$script"
out=$("$triword" --headless --content "$content" --data "$record" --level 9-3 --event "$event" \
    "${options[@]}" --script "$script" 2>"$work/$name-$language.log") || fail "the scenario failed:" "$(tail -n 5 "$work/$name-$language.log")"

printf '%s\n' "$out" | grep -qx "$lock" || fail "the panel did not stay open after the wrong entry:" "$out"
saved=$(sed -n 's/.*"tempLevelData":"\([^"]*\)".*/\1/p' "$record/Data/PlayerData.json")
[ "$saved" = ",$reply" ] || fail "the level save is \"$saved\", not the one reply \",$reply\""
if [ "$language" = English ]; then
    last=$(printf '%s\n' "$out" | tail -n 1)
    [ "$last" = "$result" ] || fail "the result text is \"$last\", not \"$result\""
fi
for picture in $(sed -n 's/^shot //p' "$script"); do
    size=$(od -An -tu1 -j16 -N8 "$picture" | tr -s ' ')
    [ "$size" = " 0 0 2 208 0 0 5 0" ] || fail "$picture is not 720 x 1280:" "$size"
done
echo "$name ($language): wrong entry kept the panel open, solved with one reply ($reply)"
