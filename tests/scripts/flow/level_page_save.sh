#!/usr/bin/env bash
# A level left part-way and then tapped on the level page asks first: "No"
# continues it with the cards it was left with and keeps the save; "Yes"
# starts it over with the starting cards, and only then is the save gone.
#   level_page_save.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
record=$data/Data/PlayerData.json

# Standard error, so that it shows from inside $(...) too.
fail() { { echo "$1"; printf '%s\n' "$2"; } >&2; exit 1; }
# Runs a script of this folder; on failure shows the driver's own lines.
play() {
    "$triword" --headless --data "$data" --script "$here/$1" 2>"$data/errors" ||
        fail "$1 failed:" "$(grep -v '^\[' "$data/errors")"
}
level_save() { grep -o '"tempSeries":[^,]*,"tempLevel":[^,]*,"tempLevelData":"[^"]*"' "$record"; }

left=$(play leave_level.txt)
cards_left=$(printf '%s\n' "$left" | sed '$d')
save_left=$(level_save)
case $save_left in *'"tempLevel":1,'*) ;; *) fail "leaving level 1 saved no level save:" "$save_left" ;; esac

continued=$(play level_page_continue.txt)
question=$(printf '%s\n' "$continued" | head -n 1)
[ "$question" = "You left this level part-way. Start it over from the beginning? What you did in it will be lost. No continues where you left off." ] ||
    fail "the level page did not ask first:" "$continued"
[ "$(printf '%s\n' "$continued" | sed 1d)" = "$(printf '%s\n' GameScene "$cards_left")" ] ||
    fail "\"No\" did not continue with the cards left ($(printf '%s ' $cards_left)):" "$continued"
[ "$(level_save)" = "$save_left" ] || fail "continuing changed the save:" "$(level_save)"

started=$(play level_page_start_over.txt)
[ "$started" = "$(printf '%s\n' GameScene Take Open Use Look I Door Window Bed)" ] ||
    fail "\"Yes\" did not start level 1 over with its starting cards:" "$started"
[ "$(level_save)" = '"tempSeries":-1,"tempLevel":-1,"tempLevelData":""' ] ||
    fail "starting over kept the save:" "$(level_save)"
echo "level 1 left part-way: the level page asks; No continues with $(printf '%s\n' "$cards_left" | wc -l) cards, Yes starts it over"
