#!/usr/bin/env bash
# The gallery (level 1-10) left once its wall is done (gallery_leave.txt)
# and continued in a later run (gallery_continued.txt): the same cards are
# held (the portraits and hooks hidden again, the board and the case
# there), the wall still reads level on all three hooks, and the level goes
# on to the true ending and home.
#   gallery_continue.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record gallery '{"language":"English","unLockLevel_new":[10,1],"completeStory":[7,0],"isOldDataToNew":true}'
leave gallery 10 gallery_leave.txt
continue_holding gallery 10 gallery_continued.txt
[ "$(tail -n 1 <<<"$continued")" = HomeScene ] || fail "the continued level did not reach its ending and home:" "$continued"
record_has gallery '"completeStory":\[15,0\]'
echo "level 1-10 continued with the same $(wc -l <<<"$held") cards and finished"
