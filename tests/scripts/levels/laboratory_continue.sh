#!/usr/bin/env bash
# The laboratory (level 1-4) left half-way, with the black potion made and
# the red poured into the emptied machine (leave_level_1_4.txt), and
# continued in a later run (continue_level_1_4.txt): the same cards are
# held, no panel stands open, the machine still holds the red (the pours
# and the emptying rebuilt by the replay), and the level goes on to its
# end screen.
#   laboratory_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english laboratory
left=$(play laboratory leave_level_1_4.txt --level 1-4)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
cards_left=$(sed '/^HomeScene$/d' <<<"$left")
out=$(play laboratory continue_level_1_4.txt --level 1-4 --continue)
cards_continued=$(sed -n "1,$(wc -l <<<"$cards_left")p" <<<"$out")
[ "$cards_continued" = "$cards_left" ] ||
    fail "cards before leaving and after continuing differ:" "$(diff <(echo "$cards_left") <(echo "$cards_continued"))"
! grep -qxE 'Diary|MorseKey' <<<"$out" || fail "a panel opened again on continuing:" "$out"
grep -qx NextLevelButton <<<"$out" || fail "the continued level did not reach its end screen:" "$out"
echo "level 1-4 continued with the same $(wc -l <<<"$cards_left") cards and finished"
