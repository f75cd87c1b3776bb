#!/usr/bin/env bash
# The desktop ends the game with a signal (logout: SIGTERM; Ctrl-C: SIGINT;
# the terminal closed: SIGHUP) right after a reply, while its save is still
# on the way to a slow disk (each flush of a file takes 0.4 s): the game
# waits for its save writer, then dies of the signal as it would have, and
# the record holds the reply. Without the wait the record would still be
# the one from before the reply.
#   signals.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

use_slow_disk

landed_after_write=
for signal in TERM INT HUP; do
    mkdir -p "$data/$signal/Data"
    printf '%s' '{"language":"English","isSelectLanguage":true,"isOldDataToNew":true}' \
        >"$data/$signal/Data/PlayerData.json"
    start_game "$signal" reply.txt --level 1-1
    wait_for_line "$signal" GameScene
    kill -s "$signal" "$game"
    on_disk_at_the_signal=$(cat "$data/$signal/Data/PlayerData.json")
    wait_for_end "$signal"
    end_commands
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" = "$expected" ] || fail "SIG$signal: the game ended with $status, not $expected (killed by the signal):" \
        "$(grep -v '^\[info\]' "$data/$signal.log")"
    record=$(cat "$data/$signal/Data/PlayerData.json")
    [[ $record == '{"language":"English",'*'"tempLevel":1,"tempLevelData":",I_Look_Bed",'*'"mails":[]}' ]] ||
        fail "SIG$signal: the record does not hold the reply:" "$record"
    [[ $on_disk_at_the_signal == *I_Look_Bed* ]] && landed_after_write+=" SIG$signal"
done
echo "SIGTERM, SIGINT and SIGHUP right after a reply: each ended the game by its signal, the reply in the record" \
     "${landed_after_write:+(on disk already at$landed_after_write)}"
