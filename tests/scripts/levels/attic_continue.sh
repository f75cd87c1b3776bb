#!/usr/bin/env bash
# The attic (level 1-7) left half-way, once the crates stand on their
# squares (leave_level_1_7.txt), and continued in a later run
# (continue_level_1_7.txt): the same cards are held, the device opens its
# panel of two lit lamps (the lamps rebuilt by the replay), and the level
# goes on to its story ending and home, recorded once.
#   attic_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english attic
leave attic 7 leave_level_1_7.txt
continue_holding attic 7 continue_level_1_7.txt
[ "$(tail -n 2 <<<"$continued")" = "$(printf '%s\n' BackToMenu HomeScene)" ] ||
    fail "the continued level did not reach its ending and home:" "$continued"
record_has attic '"completeStory":\[1,0\]'
echo "level 1-7 continued with the same $(wc -l <<<"$held") cards and finished"
