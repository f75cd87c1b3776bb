#!/usr/bin/env bash
# A record that is there but cannot be read is never replaced: the game
# starts on a fresh record, says once that progress is not saved this time,
# and leaves the file as it was. Tried with a folder in the record's place,
# and (when not run as root, who reads any file) with a record the player
# may not read.
#   unreadable_record.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

# play RECORD_KIND: runs the first start on it and checks what the player saw.
play() {
    local out
    out=$("$triword" --headless --data "$data" --script "$here/unreadable_first_start.txt" 2>"$data.log") ||
        fail "the run failed ($1):" "$out$(cat "$data.log")"
    local told
    told=$(printf '%s\n' "$out" | sed -n '2p')
    [ "$(printf '%s\n' "$out" | head -n 1)" = HomeScene ] || fail "no home ($1):" "$out"
    [ "$told" = "Progress not saved" ] || fail "the player was not told ($1):" "$out"
    printf '%s\n' "$out" | grep -q "^Your progress cannot be saved this time: $2" ||
        fail "the message does not say why ($1):" "$out"
    # Back on the main page the message is not shown again.
    [ "$(printf '%s\n' "$out" | tail -n 1)" != Confirm ] || fail "told twice ($1):" "$out"
    [ "$(grep -c 'cannot be read' "$data.log")" = 1 ] || fail "not one error line ($1):" "$(cat "$data.log")"
}

rm -rf "$data"
mkdir -p "$data/Data/PlayerData.json/inside"
play folder "something other than a file stands where the save file belongs."
[ -d "$data/Data/PlayerData.json/inside" ] || fail "the folder was touched:" "$(ls -R "$data")"
[ "$(ls "$data/Data" | grep '^PlayerData')" = PlayerData.json ] ||
    fail "a record was written or moved beside it:" "$(ls "$data/Data")"

if [ "$(id -u)" != 0 ]; then
    rm -rf "$data"
    mkdir -p "$data/Data"
    record='{"language":"English","unLockLevel_new":[4,1],"isOldDataToNew":true}'
    printf '%s' "$record" > "$data/Data/PlayerData.json"
    chmod 000 "$data/Data/PlayerData.json"
    play "no permission" "the game is not allowed to read its save file."
    chmod 600 "$data/Data/PlayerData.json"
    [ "$(cat "$data/Data/PlayerData.json")" = "$record" ] || fail "the record changed:" "$(cat "$data/Data/PlayerData.json")"
fi
echo "an unreadable record is left as it was, and the player is told once"
