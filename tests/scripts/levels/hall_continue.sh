#!/usr/bin/env bash
# The hall (level 1-6) left half-way and continued from the main page in
# the same run (hall_leave_and_continue.txt): the continue button names
# the hall, the continued level holds the same cards (the lamp and the
# three pictures), and the pictures still lead to the choice panel.
#   hall_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/hall/Data"
echo '{"language":"English","isShowAdsTip":true}' >"$data/hall/Data/PlayerData.json"
out=$(play hall hall_leave_and_continue.txt --level 1-6)
left=$(sed '/^HomeScene$/,$d' <<<"$out")
[ "$(sed -n '/^HomeScene$/{n;p}' <<<"$out")" = "The Hall" ] || fail "the continue button does not name the hall:" "$out"
continued=$(sed -n '/^The Hall$/,$p' <<<"$out" | sed '1d' | head -n "$(wc -l <<<"$left")")
[ "$continued" = "$left" ] || fail "cards before leaving and after continuing differ:" "$(diff <(echo "$left") <(echo "$continued"))"
grep -qx Pictures <<<"$left" || fail "the lamp did not show the pictures:" "$left"
grep -qx 6ChooseCharacter <<<"$out" || fail "the continued hall did not reach the choice:" "$out"
echo "level 1-6 continued from the main page with the same $(wc -l <<<"$left") cards, on to its choice"
