#!/usr/bin/env bash
# Escape in a message box closes it without choosing: the notice before the
# first level goes away, and neither the advert nor the level follows; the
# level page stays (escape_message.txt).
#   escape_message.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

out=$(play message escape_message.txt)
[ "$out" = $'Confirm\nHomeScene\nLevelSelectPage' ] || fail "expected the notice, closed, and the level page:" "$out"
# Going on would have shown the advert that had loaded meanwhile.
grep -q '【插頁廣告】Loaded' "$data/message.log" || fail "no advert had loaded; the run shows nothing"
if grep -F '【插頁廣告】 展示' "$data/message.log"; then fail "the notice went on to the advert"; fi
echo "the notice before level 1: Escape closed it without going on"
