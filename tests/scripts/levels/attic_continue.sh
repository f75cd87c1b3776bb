#!/usr/bin/env bash
# The attic (level 1-7) left half-way, once the crates stand on their
# squares (leave_level_1_7.txt), and continued in a later run
# (continue_level_1_7.txt): the same cards are held, the device opens its
# panel of two lit lamps (the lamps rebuilt by the replay), and the level
# goes on to its story ending and home, recorded once.
#   attic_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

english attic
left=$(play attic leave_level_1_7.txt --level 1-7)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
cards_left=$(sed '/^HomeScene$/d' <<<"$left")
out=$(play attic continue_level_1_7.txt --level 1-7 --continue)
cards_continued=$(sed -n "1,$(wc -l <<<"$cards_left")p" <<<"$out")
[ "$cards_continued" = "$cards_left" ] ||
    fail "cards before leaving and after continuing differ:" "$(diff <(echo "$cards_left") <(echo "$cards_continued"))"
[ "$(tail -n 2 <<<"$out")" = "$(printf '%s\n' BackToMenu HomeScene)" ] ||
    fail "the continued level did not reach its ending and home:" "$out"
grep -q '"completeStory":\[1,0\]' "$data/attic/Data/PlayerData.json" ||
    fail "the continued level's ending is not recorded:" "$(cat "$data/attic/Data/PlayerData.json")"
echo "level 1-7 continued with the same $(wc -l <<<"$cards_left") cards and finished"
