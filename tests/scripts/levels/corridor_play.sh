#!/usr/bin/env bash
# Plays level 2 of series 1, the corridor, from its start to its end screen
# with the window's own taps (corridor_first_half.txt, then
# corridor_second_half.txt), on a record in English that has just reached
# level 2; then the end screen has led home, the level counts as finished
# (level 3 unlocked, one "LevelComplete" for 1-2) and its save is empty.
#   corridor_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

start_record corridor '{"language":"English","unLockLevel_new":[2,1],"isOldDataToNew":true}'
played=$(play_all corridor corridor corridor_first_half.txt corridor_second_half.txt -- --level 1-2)
# The first hint of the start, the cards at the end screen, then home.
expected=$(printf '%s\n' \
    "Whoever is in Room 4 won't open the door, but they do answer. Try: I + Knock on + Room 4." \
    Take Open Use Look Knock I RoomFour Portrait Drawing Stairs Hairpin OpenCabinet Logbook File UnlockedDoor \
    HomeScene)
[ "$played" = "$expected" ] || fail "the corridor went otherwise:" "$played"
no_errors_logged
finished corridor 2
echo "the corridor played from its start to its end screen with taps; level 3 unlocked, one LevelComplete"
