#!/usr/bin/env bash
# The darkroom (level 1-3) left half-way, once the staff card is back in
# its slot (leave_level_1_3.txt), and continued in a later run
# (continue_level_1_3.txt): the same cards are held, the ceiling still
# shows negative 3 (the light, the flashlight and the negative rebuilt by
# the replay), the touch screen opens its card panel, and the level goes
# on to its end screen.
#   darkroom_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english darkroom
left=$(play darkroom leave_level_1_3.txt --level 1-3)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
cards_left=$(sed '/^HomeScene$/d' <<<"$left")
out=$(play darkroom continue_level_1_3.txt --level 1-3 --continue)
cards_continued=$(sed -n "1,$(wc -l <<<"$cards_left")p" <<<"$out")
[ "$cards_continued" = "$cards_left" ] ||
    fail "cards before leaving and after continuing differ:" "$(diff <(echo "$cards_left") <(echo "$cards_continued"))"
grep -qx NextLevelButton <<<"$out" || fail "the continued level did not reach its end screen:" "$out"
echo "level 1-3 continued with the same $(wc -l <<<"$cards_left") cards and finished"
