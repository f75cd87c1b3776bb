#!/usr/bin/env bash
# `--level S-L --continue` when the record holds no save of that level: the
# run is refused on standard error with exit code 2, before any frame, and
# the record file stays byte for byte as it was (or is not made at all).
#   continue_refused.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2
rm -rf "$data"
mkdir -p "$data/Data"
record=$data/Data/PlayerData.json

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

# Runs `--level 1-1 --continue` and checks the refusal; $1 is the reason
# expected on standard error.
expect_refusal() {
    local code=0 err
    err=$(printf 'quit\n' | "$triword" --headless --level 1-1 --continue --data "$data" --script - 2>&1 >/dev/null) ||
        code=$?
    [ "$code" = 2 ] || fail "exit code $code, expected 2; standard error:" "$err"
    printf '%s\n' "$err" | grep -qF "triword: --continue: level 1-1 cannot be continued: $1" ||
        fail "standard error does not say \"$1\":" "$err"
}

# No record at all: none is made.
expect_refusal "the record holds no level save"
[ ! -e "$record" ] || fail "a record was written:" "$(cat "$record")"

# The save of level 1-2 (the content lacks it; a start would clear it) and
# a member of a later version, which a rewrite would drop.
printf '%s' '{"language":"English","unLockLevel_new":[2,1],"tempSeries":1,"tempLevel":2,'\
'"tempLevelData":",I_Look_Door","isOldDataToNew":true,"fromLaterVersion":1}' >"$record"
cp "$record" "$data/before.json"
expect_refusal "the record holds the save of level 1-2"
cmp -s "$record" "$data/before.json" || fail "the record changed:" "$(cat "$record")"
[ "$(ls "$data/Data")" = PlayerData.json ] || fail "files beside the record:" "$(ls "$data/Data")"

echo "--continue of level 1-1 refused with exit code 2, without a save and with the save of 1-2; record untouched"
