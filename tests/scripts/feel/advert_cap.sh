#!/usr/bin/env bash
# A second level entry within the interstitial cap shows no advert: level 1
# entered through the house advert, left, and continued at once goes
# straight back into the level (advert_cap.txt). The entry asked both
# services and neither had one ready: one interstitial was shown, the next
# had loaded, and no video was shown.
#   advert_cap.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

scenes=$(play cap advert_cap.txt)
[ "$scenes" = $'GameScene\nHomeScene\nGameScene' ] || fail "the way in, out and in again went otherwise:" "$scenes"
log="$data/cap.log"
count() { grep -c -F "$1" "$log" || true; }
[ "$(count '【插頁廣告】 展示')" = 1 ] || fail "expected one interstitial shown:" "$(grep '廣告' "$log")"
[ "$(count '【插頁廣告】Loaded')" = 2 ] || fail "the next interstitial did not load:" "$(grep '廣告' "$log")"
[ "$(count 'The ad was')" = 0 ] || fail "a video was shown instead:" "$(grep 'The ad was' "$log")"
echo "level 1-1 continued right after it was left: no second advert within the cap"
