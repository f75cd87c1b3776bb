#!/usr/bin/env bash
# Escape in a level: over the hint panel it closes the panel, as its close
# button does; with nothing open it leaves for the main page, as the menu
# button does (escape_level.txt).
#   escape_level.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english level
out=$(play level escape_level.txt --level 1-1)
[ "$out" = $'Panel\nGameScene\nHomeScene' ] || fail "expected the panel open, then closed in the level, then home:" "$out"
grep -q '關閉遊戲提示頁面' "$data/level.log" || fail "the panel was not closed as its close button closes it"
echo "level 1-1: Escape closed the hint panel, then with nothing open went home"
