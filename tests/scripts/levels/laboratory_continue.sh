#!/usr/bin/env bash
# The laboratory (level 1-4) left half-way, with the black potion made and
# the red poured into the emptied machine (leave_level_1_4.txt), and
# continued in a later run (continue_level_1_4.txt): the same cards are
# held, no panel stands open, the machine still holds the red (the pours
# and the emptying rebuilt by the replay), and the level goes on to its
# end screen.
#   laboratory_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english laboratory
leave laboratory 4 leave_level_1_4.txt
continue_holding laboratory 4 continue_level_1_4.txt
! grep -qxE 'Diary|MorseKey' <<<"$continued" || fail "a panel opened again on continuing:" "$continued"
grep -qx NextLevelButton <<<"$continued" || fail "the continued level did not reach its end screen:" "$continued"
echo "level 1-4 continued with the same $(wc -l <<<"$held") cards and finished"
