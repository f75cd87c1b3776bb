#!/usr/bin/env bash
# From a record whose save is level 1-6 at its three pictures, each
# companion's picture chosen in a record of its own and that companion's
# level played by taps to its ending and home: Leo's attic
# (play_level_1_7.txt), Aunt Wen's kitchen to the cellar (kitchen_play.txt),
# Mira's walls (walls_play.txt). Each ending is recorded with its own bit
# (1, 2, 4), and one "LevelComplete" is sent for its level. (All three at
# once, to the gallery: gallery_from_the_hall.sh.)
#   companions_from_hall.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

save='{"language":"English","isShowAdsTip":true,"isOldDataToNew":true,"unLockLevel_new":[6,1],"tempSeries":1,'
save+='"tempLevel":6,"tempLevelData":",I_Ask_AuntWen,I_Use_Lamp,I_Open_Pictures"}'
picture=Canvas/6ChooseCharacter/Device

# through NAME PICTURE LEVEL PLAY BIT: the picture chosen, its level played.
through() {
    local name=$1 chosen=$2 level=$3 played=$4 bit=$5 script out record
    mkdir -p "$data/$name/Data"
    echo "$save" >"$data/$name/Data/PlayerData.json"
    script="$data/$name.txt"
    { cat "$here/hall_reopen_choice.txt"
      printf 'tap %s/%s/Picture\ntap %s/ConfirmButton\nwait 3\ntext Canvas/TopBar/Title\n' "$picture" "$chosen" "$picture"
      cat "$here/$played"; } >"$script"
    out=$(play "$name" "$(realpath --relative-to="$here" "$script")" --level 1-6 --continue)
    [ "$(head -n 1 <<<"$out")" = "$(grep -h -P "^1_${level}_Title\t" "$content"/Localization/*.tsv | cut -f2)" ] ||
        fail "$name: the choice did not lead into level $level:" "$out"
    [ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "$name: the ending did not lead home:" "$out"
    record=$(cat "$data/$name/Data/PlayerData.json")
    grep -q "\"completeStory\":\[$bit,0\]" <<<"$record" || fail "$name: the ending's bit $bit is not recorded:" "$record"
    [ "$(grep -c '"event":"LevelComplete"' "$data/$name/analytics.jsonl")" = 1 ] &&
        grep -q "\"event\":\"LevelComplete\".*\"values\":{\"Story\":1,\"Level\":$level}" "$data/$name/analytics.jsonl" ||
        fail "$name: expected one LevelComplete for level $level:" "$(cat "$data/$name/analytics.jsonl")"
    echo "$name: the hall led into level $level, played to its ending (bit $bit)"
}

through leo Hyde 7 play_level_1_7.txt 1
through wen Knight 8 kitchen_play.txt 2
through mira Grant 9 walls_play.txt 4
