#!/usr/bin/env bash
# The reader's settings on the settings page: each switch tapped there is in
# the record once the page is left, the next start shows it switched on,
# and switching it back is kept too. Old records without them start at
# Normal, off and off.
#   reader_settings.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

page=Canvas/Pages/SettingPage

# settings NAME SWITCHES...: a start on the record of $data/NAME that
# opens the settings page, prints whether each switch named is on, taps
# the last one named and leaves the page (which saves the record).
settings() {
    local name=$1 script="$data/$1.txt" switch
    shift
    {
        echo "wait 3"
        echo "tap Canvas/Pages/MainPage/Menu/SettingsButton"
        echo "wait 1"
        for switch in "$@"; do echo "dump $page/$switch"; done
        echo "tap $page/${*: -1}"
        echo "frames 2"
        echo "tap $page/TopBar/BackButton"
        echo "wait 1"
        echo "quit"
    } >"$script"
    if ! "$triword" --headless --data "$data/$name" --script "$script" 2>"$data/$name.log"; then
        fail "$name: the run failed:" "$(grep -v '^\[info\]' "$data/$name.log" | tail -n 20)"
    fi
}

# The on/off of each dumped switch, in order: its first "isOn".
switched() { grep -m"$1" '"isOn":' | sed 's/.*"isOn": *\([a-z]*\).*/\1/' | paste -sd' '; }

record() { cat "$data/$1/Data/PlayerData.json"; }

# A record from before the reader's settings: English chosen, nothing else.
old_record() {
    mkdir -p "$data/$1/Data"
    echo '{"language":"English","isSelectLanguage":true,"isOldDataToNew":true}' >"$data/$1/Data/PlayerData.json"
}

# switch | member as it is saved | member switched back | the switch that switches it back
cases=(
    'TextSize/Largest|"textSize":2|"textSize":0|TextSize/Normal'
    'TextSize/Large|"textSize":1|"textSize":0|TextSize/Normal'
    'HighContrast/On|"highContrast":true|"highContrast":false|HighContrast/Off'
    'ReducedMotion/On|"reducedMotion":true|"reducedMotion":false|ReducedMotion/Off'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r switch saved back off <<<"$entry"
    name=${switch//\//_}
    old_record "$name"
    out=$(settings "$name" "$off" "$switch")
    [ "$(switched 2 <<<"$out")" = "true false" ] ||
        fail "$switch: an old record does not start at $off:" "$(switched 2 <<<"$out")"
    [[ $(record "$name") == *"$saved"* ]] || fail "$switch: the record does not hold $saved:" "$(record "$name")"
    out=$(settings "$name" "$switch" "$off")
    [ "$(switched 2 <<<"$out")" = "true false" ] ||
        fail "$switch: the next start does not show it switched on:" "$(switched 2 <<<"$out")"
    [[ $(record "$name") == *"$back"* ]] || fail "$switch: switching back is not kept:" "$(record "$name")"
done
echo "${#cases[@]} reader settings were kept in the record and shown at the next start"
