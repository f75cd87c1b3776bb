#!/usr/bin/env bash
# The darkroom (level 1-3) played from its start text to its end screen in
# English, by taps on the cards and on the touch screen's panels
# (play_level_1_3.txt, which checks each negative on the ceiling and each
# panel's reply on the way); the end screen shows and has cleared the
# level's save. The corridor's end screen leads into the darkroom
# (corridor_end_to_darkroom.txt).
#   darkroom_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english darkroom
end_screen darkroom 3 play_level_1_3.txt
end_screen_leads_on corridor 2 corridor_end_to_darkroom.txt
echo "level 1-3 played to its end screen; the corridor's end screen leads into it"
