#!/usr/bin/env bash
# The chapel (level 1-5) left half-way, in the secret room with two lamps
# on and the tiles in the iron box (leave_level_1_5.txt), and continued in
# a later run (continue_level_1_5.txt): the same cards stand in the card
# group (the chapel's still hidden), the painting still shows the bell
# under the white and gray lamps, the iron box knows its tiles and opens
# on its picture, and the level goes on to its end screen.
#   chapel_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english chapel
left=$(play chapel leave_level_1_5.txt --level 1-5)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
cards_left=$(sed '/^HomeScene$/d' <<<"$left")
grep -qx Statue <<<"$cards_left" && fail "a chapel card stood in the secret room:" "$cards_left"
out=$(play chapel continue_level_1_5.txt --level 1-5 --continue)
cards_continued=$(sed -n "1,$(wc -l <<<"$cards_left")p" <<<"$out")
[ "$cards_continued" = "$cards_left" ] ||
    fail "cards before leaving and after continuing differ:" "$(diff <(echo "$cards_left") <(echo "$cards_continued"))"
grep -qx NextLevelButton <<<"$out" || fail "the continued level did not reach its end screen:" "$out"
echo "level 1-5 continued with the same $(wc -l <<<"$cards_left") cards and finished"
