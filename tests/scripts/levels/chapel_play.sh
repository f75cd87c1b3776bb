#!/usr/bin/env bash
# The chapel (level 1-5) played from its start text to its end screen in
# English, by taps on the cards, the note's close button and the iron box's
# tiles (play_level_1_5.txt, which checks the texts of the moves, the
# switches, the painting, the refused and the solved box on the way); the
# end screen shows and has cleared the level's save, and its next-level
# button leads into the hall (chapel_end_to_hall.txt).
#   chapel_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english chapel
end_screen chapel 5 play_level_1_5.txt
end_screen_leads_on hall 5 chapel_end_to_hall.txt
echo "level 1-5 played to its end screen, which leads into the hall"
