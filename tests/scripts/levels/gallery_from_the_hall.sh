#!/usr/bin/env bash
# The true ending reached from the hall: from a record whose save is level
# 1-6 at its three pictures and that holds the three companions' endings,
# all three pictures chosen at once, by three fingers held together and by
# the desktop's mouse drawn across them, each in its own run; the gallery
# that starts is played by taps to the true ending and home
# (gallery_play.txt). Each run ends with completeStory 15 and one
# "LevelComplete" of 1-10.
#   gallery_from_the_hall.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../feel/common.bash"

save='{"language":"English","isShowAdsTip":true,"unLockLevel_new":[7,1],"completeStory":[7,0],"tempSeries":1,'
save+='"tempLevel":6,"tempLevelData":",I_Ask_AuntWen,I_Use_Lamp,I_Open_Pictures"}'
picture=Canvas/6ChooseCharacter/Device

# through NAME GESTURE-LINES: one run from the save, into the gallery and on to its ending.
through() {
    local name=$1 gesture=$2 script out record completions
    mkdir -p "$data/$name/Data"
    echo "$save" >"$data/$name/Data/PlayerData.json"
    script="$data/$name.txt"
    { cat "$here/hall_reopen_choice.txt"; echo "$gesture"
      printf 'tap %s/ConfirmButton\nwait 3\ntext Canvas/TopBar/Title\n' "$picture"
      cat "$here/gallery_play.txt"; } >"$script"
    out=$(play "$name" "$(realpath --relative-to="$here" "$script")" --level 1-6 --continue)
    [ "$(head -n 1 <<<"$out")" = "The Gallery" ] || fail "$name: the choice did not start the gallery:" "$out"
    [ "$(tail -n 1 <<<"$out")" = HomeScene ] || fail "$name: the gallery did not end at home:" "$out"
    record=$(cat "$data/$name/Data/PlayerData.json")
    grep -q '"completeStory":\[15,0\]' <<<"$record" || fail "$name: the true ending is not recorded:" "$record"
    completions=$(grep -c '"event":"LevelComplete".*"values":{"Story":1,"Level":10}' "$data/$name/analytics.jsonl" || true)
    [ "$completions" = 1 ] || fail "$name: expected one LevelComplete of 1-10, found $completions"
    echo "$name: from the hall to the true ending"
}

through fingers "$(printf 'touch 1 %s/Hyde/Picture\ntouch 2 %s/Knight/Picture\ntouch 3 %s/Grant/Picture\nlift 1\nlift 2\nlift 3' "$picture" "$picture" "$picture")"
through mouse "$(printf 'press %s/Hyde/Picture\nmove %s/Knight/Picture\nmove %s/Grant/Picture\nrelease' "$picture" "$picture" "$picture")"
