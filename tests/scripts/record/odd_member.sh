#!/usr/bin/env bash
# A record with one odd member keeps the rest: after a start, the odd member
# has its new-record value, everything else is as it was, the file as it was
# is kept aside, and one error line names the member.
#   odd_member.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

mail='{"m_key":"Level1TrueEndingTip","m_isOpen":true,"m_receivedTime":"2024/5/1 12:30:05","m_isWatchAds":true,"m_type":1}'
came_far='{"language":"English","music":false,"soundEffect":false,"textSize":2,"highContrast":true,'
came_far+='"reducedMotion":true,"unlockLevel":1,"unLockLevel_new":[3,1],'
came_far+='"tempSeries":1,"tempLevel":1,"tempLevelData":",I_Look_Bed","completeStory":[5,0],"isShowAdsTip":true,'
came_far+='"isSelectLanguage":true,"isShowBeginnerGuide":true,"isOldDataToNew":true,"mails":['"$mail"']}'

# name | the change in the file | what the record reads as (a change of the record that came far) | the member named
cases=(
    'null for a flag|"music":false|"music":null|"music":false|"music":true|"music" is not true or false'
    'a number beyond the int range|"unLockLevel_new":[3,1]|"unLockLevel_new":[3,2147483648]|"unLockLevel_new":[3,1]|"unLockLevel_new":[3,1]|"unLockLevel_new[1]" is not a whole number'
    'a text size beyond the steps|"textSize":2|"textSize":7|"textSize":2|"textSize":0|"textSize" is not 0 (Normal), 1 (Large) or 2 (Largest)'
    'a mail of no type|"m_type":1|"m_type":7|'"$mail"'||"mails[0].m_type" is neither 0 (Normal) nor 1 (Ads)'
    $'a text that is not UTF-8|12:30:05|12\xff30:05|"2024/5/1 12:30:05"|""|"mails[0].m_receivedTime" holds bytes that are not UTF-8'
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name from to read_from read_to named <<<"$entry"
    rm -rf "$data"
    mkdir -p "$data/Data"
    odd=${came_far/"$from"/"$to"}
    printf '%s' "$odd" > "$data/Data/PlayerData.json"
    out=$("$triword" --headless --data "$data" --script "$here/home_and_menu.txt" 2>"$data.log") ||
        fail "the run failed ($name):" "$out$(cat "$data.log")"
    expected=${came_far/"$read_from"/"$read_to"}
    [ "$(cat "$data/Data/PlayerData.json")" = "$expected" ] ||
        fail "the record was not kept ($name); it is now:" "$(cat "$data/Data/PlayerData.json")"
    printf '%s\n' "$out" | grep -qx ContinueButton || fail "the level save is gone ($name):" "$out"
    aside=("$data"/Data/PlayerData.broken-*.json)
    [ ${#aside[@]} = 1 ] && cmp -s "${aside[0]}" <(printf '%s' "$odd") ||
        fail "the file as it was is not kept aside ($name):" "$(ls "$data/Data")"
    errors=$(grep '^\[error\]' "$data.log" || true)
    [ "$(printf '%s\n' "$errors" | wc -l)" = 1 ] && printf '%s\n' "$errors" | grep -qF "$named" ||
        fail "not one error line naming $named ($name):" "$errors"
done
echo "${#cases[@]} records with one odd member kept the rest"
