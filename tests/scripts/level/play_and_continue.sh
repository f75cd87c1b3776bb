#!/usr/bin/env bash
# Plays level 1 of series 1 up to its last answer, leaves through the menu
# button, continues the level and checks that the player holds the same
# cards. The slots start empty: a save holds the answers, not the slots.
#   play_and_continue.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"

played=$("$triword" --headless --level 1-1 --data "$data" --script "$here/play_level_1_1.txt")
continued=$("$triword" --headless --level 1-1 --continue --data "$data" --script "$here/continue_level_1_1.txt")

# The cards, then the scene's name, then the slots (the key was used up, so
# the third is empty), then the scene left to.
cards_played=$(printf '%s\n' "$played" | sed '/^GameScene$/,$d')
last_reply=$(printf '%s\n' "$played" | tail -n 3)
if [ "$last_reply" != $'I\nUse\nHomeScene' ]; then
    echo "the last reply and the way out were not as expected:"; printf '%s\n' "$last_reply"; exit 1
fi
if [ "$continued" != "$cards_played" ]; then
    echo "cards before leaving:"; printf '%s\n' "$cards_played"
    echo "after continuing:"; printf '%s\n' "$continued"
    exit 1
fi
echo "level 1-1 continued with the same $(printf '%s\n' "$continued" | wc -l) cards and empty slots"
