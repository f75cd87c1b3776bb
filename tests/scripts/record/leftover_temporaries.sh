#!/usr/bin/env bash
# A save cut short by a kill or a power cut leaves its temporary file
# beside the record; the next start removes it and keeps the record.
#   leftover_temporaries.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

rm -rf "$data"
mkdir -p "$data/Data"
record='{"language":"English","unLockLevel_new":[3,1],"isSelectLanguage":true,"isOldDataToNew":true}'
printf '%s' "$record" > "$data/Data/PlayerData.json"
printf '%s' "$record" > "$data/Data/PlayerData.json.tmp-Ab12Cd"
printf '%s' '{"language":"Eng' > "$data/Data/PlayerData.json.tmp-x9Y8z7"

out=$("$triword" --headless --data "$data" --script "$here/home_and_menu.txt" 2>"$data.log")
[ "$(printf '%s\n' "$out" | head -n 1)" = HomeScene ] || fail "no home:" "$out"
leftovers=$(ls "$data/Data" | grep 'tmp-' || true)
[ -z "$leftovers" ] || fail "leftovers remain:" "$leftovers"
grep -q '"unLockLevel_new":\[3,1\]' "$data/Data/PlayerData.json" || fail "the record changed:" "$(cat "$data/Data/PlayerData.json")"
! grep -q '^\[error\]' "$data.log" || fail "an error line:" "$(grep '^\[error\]' "$data.log")"
grep -q 'removed 2 temporary file(s) that an interrupted save left' "$data.log" || fail "not logged:" "$(cat "$data.log")"
echo "two leftovers of interrupted saves removed at start-up; the record kept"
