# Sourced by the driver scripts of the boiler, the relay board, the puzzle
# cube, the rating prompt and the screen blur: the content of the lock
# scripts (tests/scripts/events/lamps_and_keys.sh) with the small level 9-5
# of tests/fixtures/mechanisms laid over it too (its answer table triggers
# these templates and holds their replies), and a record (English).
#   mechanisms DATA_DIR              once, first
#   open_board TEMPLATE [OPTIONS]    the game, headless, with that event of
#                                    Templates/Game/Event/Public/ open over
#                                    level 9-5; the script comes on stdin
# and, from the lock scripts, replies_saved, fail and is_screen_shot.
source "$(dirname "${BASH_SOURCE[0]}")/../events/lamps_and_keys.sh"

mechanisms() {
    lamps_and_keys "$1"
    cp -r "$(dirname "${BASH_SOURCE[0]}")/../../fixtures/mechanisms/." "$lock_data/content"
}

open_board() {
    local template=$1
    shift
    "$triword" --headless --content "$lock_data/content" --data "$lock_data/record" --level 9-5 \
        --event "Templates/Game/Event/Public/$template" "$@" --script -
}

# The driver lines of N taps on the object at PATH.
taps() { local i; for ((i = 0; i < $1; ++i)); do echo "tap $2"; done; }
