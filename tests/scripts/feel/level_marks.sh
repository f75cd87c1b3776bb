#!/usr/bin/env bash
# The level page tells where the player is, and the continue button names
# the level it continues. A record with levels 1 and 2 finished (3 is the
# highest unlocked) and a save of level 1, played again part-way: every
# level shows its number; 1 bears the tick and "in progress", 2 the tick, 3
# neither, 4 to 6 the question mark and the lock; the continue button
# names level 1 in the player's language.
#   level_marks.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

# marks LANGUAGE: the level page and the continue button on that record.
marks() {
    mkdir -p "$data/$1/Data"
    printf '%s' '{"language":"'"$1"'","unLockLevel_new":[3,1],"tempSeries":1,"tempLevel":1,'\
'"tempLevelData":",I_Look_Bed","isShowAdsTip":true,"isSelectLanguage":true,"isOldDataToNew":true}' \
        >"$data/$1/Data/PlayerData.json"
    play "$1" level_marks.txt
}

levels=$(printf '%s\n' \
    1 Text Number Finished Saved \
    2 Text Number Finished \
    3 Text Number \
    4 Text QuestionMark Number Lock \
    5 Text QuestionMark Number Lock \
    6 Text QuestionMark Number Lock)
for case in "English:The Dormitory" "TraditionalChinese:宿舍" "SimplifiedChinese:宿舍"; do
    language=${case%%:*} title=${case#*:}
    shown=$(marks "$language")
    expected=$(printf '%s\n%s' "$title" "$levels")
    [ "$shown" = "$expected" ] || fail "$language: the continue button and the level page show otherwise:" \
        "$(diff <(echo "$expected") <(echo "$shown") || true)"
done
echo "level page: numbers, ticks on levels 1 and 2, level 1 in progress, locks on 4 to 6; continue names level 1"
