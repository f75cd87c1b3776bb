#!/usr/bin/env bash
# The gallery (level 1-10) left once its wall is done (gallery_leave.txt)
# and continued in a later run (gallery_continued.txt): the same cards are
# held (the portraits and hooks hidden again, the board and the case
# there), the wall still reads level on all three hooks, and the level goes
# on to the true ending and home.
#   gallery_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

mkdir -p "$data/gallery/Data"
echo '{"language":"English","unLockLevel_new":[10,1],"completeStory":[7,0],"isOldDataToNew":true}' \
    >"$data/gallery/Data/PlayerData.json"
left=$(play gallery gallery_leave.txt --level 1-10)
[ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
cards_left=$(sed '/^HomeScene$/d' <<<"$left")
out=$(play gallery gallery_continued.txt --level 1-10 --continue)
cards_continued=$(sed -n "1,$(wc -l <<<"$cards_left")p" <<<"$out")
[ "$cards_continued" = "$cards_left" ] ||
    fail "cards before leaving and after continuing differ:" "$(diff <(echo "$cards_left") <(echo "$cards_continued"))"
[ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "the continued level did not reach its ending and home:" "$out"
grep -q '"completeStory":\[15,0\]' "$data/gallery/Data/PlayerData.json" ||
    fail "the continued level did not record the true ending:" "$(cat "$data/gallery/Data/PlayerData.json")"
echo "level 1-10 continued with the same $(wc -l <<<"$cards_left") cards and finished"
