#!/usr/bin/env bash
# The kitchen (level 1-8) played by taps from its start text to the cellar
# ending and back home (kitchen_play.txt), from a record that has reached
# level 8: the ending is recorded (completeStory[0] gets its bit 2), the
# save is cleared, level 9 is unlocked and one "LevelComplete" for level 8
# is sent. Reached a second time, the ending sends no second one and
# changes no bit.
#   kitchen_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record kitchen '{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[8,1]}'
story_ending kitchen 8 2 kitchen_play.txt
ending_again kitchen 8 2 kitchen_ending_again.txt Templates/Game/Event/Series_1/8/CellarEnding
echo "level 1-8 played to the cellar ending: bit 2 recorded, level 9 unlocked, one LevelComplete, none the second time"
