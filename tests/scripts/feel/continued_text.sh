#!/usr/bin/env bash
# A continued level shows where the player was: after one reply and
# leaving (reply_and_leave.txt), the level continued in a later run holds
# that reply's result text in its story box at once, whole, not typed
# again (continued_text.txt).
#   continued_text.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english story
play story reply_and_leave.txt --level 1-1
grep -q '"tempLevelData":",I_Look_Bed"' "$data/story/Data/PlayerData.json" ||
    fail "the reply was not saved:" "$(cat "$data/story/Data/PlayerData.json")"
read_text=$(grep -P '^1_1_I_Look_Bed_ResultText1\t' "$content/Localization/Level_1_1.tsv" | cut -f 2)
out=$(play story continued_text.txt --level 1-1 --continue)
[ "$(head -n 1 <<<"$out")" = "$read_text" ] || fail "the story box does not hold \"$read_text\":" "$out"
if grep -qx FinshResultText <<<"$out"; then fail "the text is typed again:" "$out"; fi
echo "level 1-1 continued: the story box holds \"$read_text\""
