#!/usr/bin/env bash
# Inside the walls (level 1-9) played by taps from its start text to Mira's
# ending and back home (walls_play.txt), from a record that has reached
# level 9: the ending is recorded (completeStory[0] gets its bit 4), the
# save is cleared, level 10 is unlocked and one "LevelComplete" for level 9
# is sent. Reached a second time, the ending sends no second one and
# changes no bit.
#   walls_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record walls '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[9,1]}'
story_ending walls 9 4 walls_play.txt
ending_again walls 9 4 walls_ending_again.txt Templates/Game/Event/Series_1/9/RecordsEnding
echo "level 1-9 played to Mira's ending: bit 4 recorded, level 10 unlocked, one LevelComplete, none the second time"
