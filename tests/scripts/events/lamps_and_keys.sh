# Sourced by the driver scripts of the switch grids, the nine keys and the
# telegraph key: lays the game's content with the small level 9-7 of
# tests/fixtures/events/lamps_and_keys over it (its answer table holds the
# replies of those locks' templates) into DATA_DIR/content, and keeps a
# record (English) in DATA_DIR/record.
#   lamps_and_keys DATA_DIR          once, first
#   open_lock TEMPLATE [OPTIONS]     the game, headless, with that lock of
#                                    Templates/Game/Event/Public/ open over
#                                    level 9-7; the script comes on stdin
#   replies_saved                    the record's level save
#   shoot_panel OPEN OUT_DIR TEMPLATE LANGUAGE [OPTIONS]
#                                    the script on stdin played through the
#                                    opener OPEN (open_lock, or another
#                                    script's) in that language, {shot}
#                                    standing for OUT_DIR/TEMPLATE_ and {end}
#                                    for _LANGUAGE.png
#   fail WHAT [DETAILS...]           says what failed and ends the test
lamps_and_keys() {
    lock_data=$1
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
    rm -rf "$lock_data"
    mkdir -p "$lock_data/content" "$lock_data/record/Data"
    cp -r "$root/content/." "$lock_data/content"
    cp -r "$root/tests/fixtures/events/lamps_and_keys/." "$lock_data/content"
    echo '{"language":"English"}' >"$lock_data/record/Data/PlayerData.json"
}

open_lock() {
    local template=$1
    shift
    "$triword" --headless --content "$lock_data/content" --data "$lock_data/record" --level 9-7 \
        --event "Templates/Game/Event/Public/$template" "$@" --script -
}

shoot_panel() {
    local open=$1 out=$2 template=$3 language=$4
    shift 4
    echo "{\"language\":\"$language\"}" >"$lock_data/record/Data/PlayerData.json"
    sed "s#{shot}#$out/${template}_#g; s#{end}#_$language.png#g" |
        "$open" "$template" "$@" >/dev/null 2>"$lock_data/shot.log" ||
        fail "$template ($language):" "$(grep -v '^\[info\]' "$lock_data/shot.log")"
}

replies_saved() { grep -o '"tempLevelData":"[^"]*"' "$lock_data/record/Data/PlayerData.json"; }

fail() {
    echo "$1"
    shift
    printf '%s\n' "$@"
    exit 1
}

# The picture is a whole screen: 720 x 1280 (read from the PNG header).
is_screen_shot() { [ "$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')" = " 0 0 2 208 0 0 5 0" ]; }
