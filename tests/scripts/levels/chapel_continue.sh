#!/usr/bin/env bash
# The chapel (level 1-5) left half-way, in the secret room with two lamps
# on and the tiles in the iron box (leave_level_1_5.txt), and continued in
# a later run (continue_level_1_5.txt): the same cards stand in the card
# group (the chapel's still hidden), the painting still shows the bell
# under the white and gray lamps, the iron box knows its tiles and opens
# on its picture, and the level goes on to its end screen.
#   chapel_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english chapel
leave chapel 5 leave_level_1_5.txt
grep -qx Statue <<<"$held" && fail "a chapel card stood in the secret room:" "$held"
continue_holding chapel 5 continue_level_1_5.txt
grep -qx NextLevelButton <<<"$continued" || fail "the continued level did not reach its end screen:" "$continued"
echo "level 1-5 continued with the same $(wc -l <<<"$held") cards and finished"
