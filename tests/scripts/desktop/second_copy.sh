#!/usr/bin/env bash
# One game a data folder. While a copy runs, a second one started on its
# folder (to the home screen, or straight into a level, which would save at
# once) is refused with exit status 2 and a line naming the running copy,
# and leaves the record as it was. Once the first copy is killed (SIGKILL:
# nothing of it runs on the way out), the next start runs as usual, and so
# does the one after it ended by quitting. A copy that quits while its last
# save is still on its way to a slow disk keeps the folder until the save
# is written, so a copy started meanwhile never reads the record from
# before it.
#   second_copy.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

# new_record NAME: a later start's record in the data folder $data/NAME.
new_record() {
    mkdir -p "$data/$1/Data"
    printf '%s' '{"language":"English","unLockLevel_new":[2,1],"isSelectLanguage":true,"isOldDataToNew":true}' \
        >"$data/$1/Data/PlayerData.json"
}

# expect_refused NAME [OPTIONS...]: a second copy on $data/NAME, while the
# game $game runs there, is refused and plays nothing.
expect_refused() {
    local folder=$data/$1 status=0 out second
    shift
    second="a second copy${1:+ with $*}"
    out=$("$triword" --headless --data "$folder" --script - "$@" </dev/null 2>"$data/second.log") || status=$?
    [ "$status" = 2 ] || fail "$second ran (exit status $status):" "$out"
    grep -qF "triword: another copy of the game (process $game) is running on the data folder $folder;" \
        "$data/second.log" || fail "$second did not say why it stopped:" "$(cat "$data/second.log")"
    [ -z "$out" ] || fail "$second played:" "$out"
}

# wait_for_settled_record NAME: waits (at most 10 s) until the game on
# $data/NAME has written its record out whole, the form every save has.
wait_for_settled_record() {
    local i
    for ((i = 0; i < 200; i++)); do
        [[ $(cat "$data/$1/Data/PlayerData.json") == *'"isOldDataToNew":true,"mails":[]}' ]] && return 0
        sleep 0.05
    done
    fail "$1: the game has not saved its record 10 s later:" "$(cat "$data/$1/Data/PlayerData.json")"
}

new_record first
start_game first home.txt
wait_for_line first HomeScene
wait_for_settled_record first
before=$(cat "$data/first/Data/PlayerData.json")
expect_refused first
# Straight into a level, a copy would save a new game of it at once.
expect_refused first --level 1-1
[ "$(cat "$data/first/Data/PlayerData.json")" = "$before" ] ||
    fail "a second copy changed the record:" "$(cat "$data/first/Data/PlayerData.json")"

kill -KILL "$game"
wait_for_end first
end_commands
for start in "after the kill" "after a quit"; do
    home=$(printf 'wait 3\nscene\nquit\n' | "$triword" --headless --data "$data/first" --script - 2>"$data/next.log") ||
        fail "the start $start failed:" "$home$(grep -v '^\[info\]' "$data/next.log")"
    [ "$home" = HomeScene ] || fail "the start $start did not reach home:" "$home"
    ! grep -q '^\[error\]' "$data/next.log" || fail "the start $start logged an error:" "$(grep '^\[error\]' "$data/next.log")"
done

use_slow_disk
new_record quitting
start_game quitting reply.txt --level 1-1
wait_for_line quitting GameScene
echo quit >&3
sleep 0.05  # the quitting copy is now waiting for its save writer
expect_refused quitting
wait_for_end quitting
end_commands
[ "$status" = 0 ] || fail "the quitting copy ended with $status:" "$(grep -v '^\[info\]' "$data/quitting.log")"
grep -q '"tempLevelData":",I_Look_Bed"' "$data/quitting/Data/PlayerData.json" ||
    fail "the quitting copy's last save is not in the record:" "$(cat "$data/quitting/Data/PlayerData.json")"
echo "a second copy on one data folder refused (exit 2, the first named), the record untouched, also while" \
     "the first quits with a save on its way; after a kill and after a quit the next start ran"
