#!/usr/bin/env bash
# Leaves level 1 through the menu button mid-way, then continues it from the
# main page's continue button in a later run: the same cards come back.
#   continue_from_home.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"

left=$("$triword" --headless --data "$data" --script "$here/leave_level.txt" 2>/dev/null)
continued=$("$triword" --headless --data "$data" --script "$here/continue_level.txt" 2>/dev/null)

cards_left=$(printf '%s\n' "$left" | sed '$d')
if [ "$(printf '%s\n' "$left" | tail -n 1)" != HomeScene ]; then
    echo "the menu button did not lead home:"; printf '%s\n' "$left"; exit 1
fi
if [ "$continued" != "$(printf '%s\n' GameScene "$cards_left")" ]; then
    echo "cards when leaving:"; printf '%s\n' "$cards_left"
    echo "after continuing:"; printf '%s\n' "$continued"
    exit 1
fi
echo "level 1-1 continued from the main page with the same $(printf '%s\n' "$cards_left" | wc -l) cards"
