# Shared by the level scripts of this folder, which CTest runs as
# driver.levels.NAME with two arguments: TRIWORD DATA_DIR. Source it after
# `set -euo pipefail`; it brings the helpers of ../feel/common.bash ($triword,
# $data, $here, fail, play, english) and adds those that play a level of the
# first series through, leave it and continue it. Levels are named by their
# number in the first series (8 for level 1-8).

source "$(dirname "${BASH_SOURCE[0]}")/../feel/common.bash"

# start_record NAME JSON: starts the data folder $data/NAME with the record JSON.
start_record() {
    mkdir -p "$data/$1/Data"
    echo "$2" >"$data/$1/Data/PlayerData.json"
}

# play_all NAME LOG SCRIPT... [-- OPTIONS...]: runs the game headless on the
# scripts one after the other, as one run, with the data folder $data/NAME;
# prints what they print and keeps the log in $data/LOG.log. A failing run
# prints the driver's error lines on standard error and ends the test (also
# from inside "$(play_all ...)").
play_all() {
    local name=$1 log=$2
    shift 2
    local scripts=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do scripts+=("$here/$1"); shift; done
    [ $# -eq 0 ] || shift
    if ! cat "${scripts[@]}" | "$triword" --headless --data "$data/$name" --script - "$@" 2>"$data/$log.log"; then
        {
            echo "$name: the run of ${scripts[*]##*/} failed:"
            grep -v '^\[info\]' "$data/$log.log" | tail -n 20
        } >&2
        exit 1
    fi
}

# no_errors_logged: no run of this script logged an error.
no_errors_logged() {
    local log
    for log in "$data"/*.log; do
        if grep -q '^\[error\]' "$log"; then fail "the game logged errors (${log##*/}):" "$(grep '^\[error\]' "$log")"; fi
    done
}

# record_has NAME PATTERN...: the record of $data/NAME matches each grep PATTERN.
record_has() {
    local record=$data/$1/Data/PlayerData.json pattern
    shift
    for pattern in "$@"; do
        grep -q "$pattern" "$record" || fail "the record lacks $pattern:" "$(cat "$record")"
    done
}

# finished NAME LEVEL: level LEVEL, played on $data/NAME, counts as finished:
# the next level is unlocked, the level's save is cleared and the one
# "LevelComplete" sent is the level's.
finished() {
    local name=$1 level=$2 analytics=$data/$1/analytics.jsonl
    record_has "$name" "\"unLockLevel_new\":\[$((level + 1)),1\]" '"tempLevelData":""'
    [ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] &&
        grep -q "\"event\":\"LevelComplete\".*\"values\":{\"Story\":1,\"Level\":$level}" "$analytics" ||
        fail "expected one LevelComplete for level $level:" "$(cat "$analytics")"
}

# story_ending NAME LEVEL BITS SCRIPT: plays SCRIPT on level LEVEL, which
# ends in a story ending and home; the ending is recorded (completeStory
# [BITS,0]) and the level counts as finished.
story_ending() {
    local name=$1 level=$2 bits=$3 out
    out=$(play "$name" "$4" --level "1-$level")
    [ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "the ending did not lead home:" "$out"
    record_has "$name" "\"completeStory\":\[$bits,0\]"
    finished "$name" "$level"
}

# ending_again NAME LEVEL BITS SCRIPT EVENT: the ending EVENT of level LEVEL
# reached a second time (SCRIPT, from the ending's own text) leads home,
# changes no bit of completeStory [BITS,0] and sends no second
# "LevelComplete".
ending_again() {
    local name=$1 level=$2 bits=$3 analytics=$data/$1/analytics.jsonl again
    again=$(play "$name" "$4" --level "1-$level" --event "$5")
    [ "$again" = HomeScene ] || fail "the ending reached again did not lead home:" "$again"
    grep -q "\"completeStory\":\[$bits,0\]" "$data/$name/Data/PlayerData.json" ||
        fail "the second ending changed the record:" "$(cat "$data/$name/Data/PlayerData.json")"
    [ "$(grep -c '"event":"LevelComplete"' "$analytics")" = 1 ] ||
        fail "the second ending sent another LevelComplete:" "$(cat "$analytics")"
}

# end_screen NAME LEVEL SCRIPT: plays SCRIPT on level LEVEL to its end
# screen, which shows its next-level button, stays in the level's scene and
# has cleared the level's save. Sets $out, what the script printed.
end_screen() {
    local name=$1 level=$2
    out=$(play "$name" "$3" --level "1-$level")
    [ "$(tail -n 1 <<<"$out")" = GameScene ] || fail "the level did not stay in its scene:" "$out"
    grep -qx NextLevelButton <<<"$out" || fail "no end screen with its next-level button:" "$out"
    grep -q '"tempLevelData":""' "$data/$name/Data/PlayerData.json" ||
        fail "the end screen left the level's save:" "$(cat "$data/$name/Data/PlayerData.json")"
}

# end_screen_leads_on NAME LEVEL SCRIPT: the end screen of level LEVEL
# (opened alone on $data/NAME) leads into the next level by SCRIPT's taps.
end_screen_leads_on() {
    local into
    # A record that has already shown the advert notice, which would stand
    # between the end screen and the next level.
    start_record "$1" '{"language":"English","isShowAdsTip":true}'
    into=$(play "$1" "$3" --level "1-$2" --event Templates/Game/Event/Public/GameEnd)
    [ "$into" = GameScene ] || fail "the end screen of level 1-$2 did not lead into the next level:" "$into"
}

# leave NAME LEVEL SCRIPT...: plays the scripts as one run of level LEVEL,
# which leaves it through the menu for home. Sets $left, what they printed,
# and $held, the same without the home scene's line (the cards held when
# the scripts end by listing them).
leave() {
    local name=$1 level=$2
    shift 2
    left=$(play_all "$name" "$name.left" "$@" -- --level "1-$level")
    [ "$(tail -n 1 <<<"$left")" = HomeScene ] || fail "the level was not left for home:" "$left"
    held=$(sed '$d' <<<"$left")
}

# continue_holding NAME LEVEL SCRIPT...: plays the scripts as one run that
# continues level LEVEL, which first list the cards held: they must be
# $held. Sets $continued, what they printed, and $canvas, what they printed
# after the cards up to the level's scene.
continue_holding() {
    local name=$1 level=$2 count
    shift 2
    continued=$(play_all "$name" "$name.continued" "$@" -- --level "1-$level" --continue)
    count=$(wc -l <<<"$held")
    [ "$(head -n "$count" <<<"$continued")" = "$held" ] ||
        fail "cards before leaving and after continuing differ:" "$(diff <(echo "$held") <(head -n "$count" <<<"$continued"))"
    canvas=$(sed -n "$((count + 1)),/^GameScene$/p" <<<"$continued")
}
