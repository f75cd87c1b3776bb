#!/usr/bin/env bash
# Leaves the corridor half-way (the cabinet picked open, the logbook read)
# through the menu button and continues it in a second run of the game:
# the same cards held, the solved pin lock does not open again
# (its hairpin is still held) while the lockbox opens, and the level goes
# on to its end screen. (The corridor keeps no level variables: what it
# remembers is in its cards and its replies.)
#   corridor_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record corridor '{"language":"English","unLockLevel_new":[2,1],"isOldDataToNew":true}'
leave corridor 2 corridor_first_half.txt corridor_leave.txt
held=$(sed 1d <<<"$held")  # without the hint line
continue_holding corridor 2 corridor_continued.txt corridor_second_half.txt
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
grep -qx HairpinLock <<<"$canvas" && fail "the solved pin lock opened again:" "$canvas"
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued corridor did not end:" "$continued"
no_errors_logged
echo "the corridor continued half-way with the same $(wc -l <<<"$held") cards and panels, and finished"
