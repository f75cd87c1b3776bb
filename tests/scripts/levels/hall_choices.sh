#!/usr/bin/env bash
# From a record whose save is level 1-6 at its three pictures, each way out
# of the hall in its own run: Leo's, Aunt Wen's and Mira's pictures tapped
# alone, and all three by three fingers held together and by a mouse drawn
# across them. Each confirm must start its level (7, 8, 9, 10) new: the
# level scene with that level's title, level 6's save gone, the level in
# the record's chosen levels. A level whose content is not in the game yet
# must be refused with the "coming soon" message instead, the hall staying.
#   hall_choices.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

save='{"language":"English","isShowAdsTip":true,"tempSeries":1,"tempLevel":6,'
save+='"tempLevelData":",I_Ask_AuntWen,I_Use_Lamp,I_Open_Pictures"}'
picture=Canvas/6ChooseCharacter/Device

# choose NAME LEVEL GESTURE-LINES: one run from the save.
choose() {
    local name=$1 level=$2 gesture=$3 script record title
    mkdir -p "$data/$name/Data"
    echo "$save" >"$data/$name/Data/PlayerData.json"
    script="$data/$name.txt"
    { cat "$here/hall_reopen_choice.txt"; echo "$gesture"
      printf 'tap %s/ConfirmButton\nwait 3\nscene\ntext Canvas/TopBar/Title\n' "$picture"; } >"$script"
    out=$(play "$name" "$(realpath --relative-to="$here" "$script")" --level 1-6 --continue)
    record=$(cat "$data/$name/Data/PlayerData.json")
    if [ -f "$content/Data/LevelData/Game_1_$level.txt" ]; then
        title=$(grep -h -P "^1_${level}_Title\t" "$content"/Localization/*.tsv | cut -f2)
        [ "$out" = "$(printf 'GameScene\n%s' "$title")" ] || fail "$name: level $level did not start:" "$out"
        grep -q '"tempLevelData":""' <<<"$record" || fail "$name: level 6's save was kept:" "$record"
        grep -q "\"chosenLevels\":\[$level\]" <<<"$record" || fail "$name: the record does not keep level $level:" "$record"
        grep -q "選擇人物 : " "$data/$name.log" || fail "$name: the choice was not logged"
        echo "$name: level $level started new"
    else
        [ "$out" = "$(printf 'GameScene\nThe Hall')" ] || fail "$name: the hall did not stay:" "$out"
        grep -q "level 1-$level is not in the game yet" "$data/$name.log" || fail "$name: no coming-soon answer"
        echo "$name: level $level is not in the game yet; the hall says so"
    fi
}

choose leo 7 "tap $picture/Hyde/Picture"
choose wen 8 "tap $picture/Knight/Picture"
choose mira 9 "tap $picture/Grant/Picture"
choose all_fingers 10 "$(printf 'touch 1 %s/Hyde/Picture\ntouch 2 %s/Knight/Picture\ntouch 3 %s/Grant/Picture\nlift 1\nlift 2\nlift 3' "$picture" "$picture" "$picture")"
choose all_mouse 10 "$(printf 'press %s/Hyde/Picture\nmove %s/Knight/Picture\nmove %s/Grant/Picture\nrelease' "$picture" "$picture" "$picture")"
