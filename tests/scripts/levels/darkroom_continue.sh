#!/usr/bin/env bash
# The darkroom (level 1-3) left half-way, once the staff card is back in
# its slot (leave_level_1_3.txt), and continued in a later run
# (continue_level_1_3.txt): the same cards are held, the ceiling still
# shows negative 3 (the light, the flashlight and the negative rebuilt by
# the replay), the touch screen opens its card panel, and the level goes
# on to its end screen.
#   darkroom_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english darkroom
leave darkroom 3 leave_level_1_3.txt
continue_holding darkroom 3 continue_level_1_3.txt
grep -qx NextLevelButton <<<"$continued" || fail "the continued level did not reach its end screen:" "$continued"
echo "level 1-3 continued with the same $(wc -l <<<"$held") cards and finished"
