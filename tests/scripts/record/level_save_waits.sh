#!/usr/bin/env bash
# A save of a level the content lacks (a partial install, an older content
# folder) is never cleared: the main page does not offer to continue it,
# the record keeps it, and once the content has the level again the
# continue button is back and leads into it.
#   level_save_waits.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

rm -rf "$data"
mkdir -p "$data/Data"
record='{"language":"English","unLockLevel_new":[6,1],"tempSeries":1,"tempLevel":6,"tempLevelData":",I_Look_Bed",'
record+='"isSelectLanguage":true,"isOldDataToNew":true}'
printf '%s' "$record" > "$data/Data/PlayerData.json"

# A content folder without the tables of level 6.
content=$data.content
rm -rf "$content"
cp -r "$here/../../../content" "$content"
rm -f "$content"/Data/LevelData/*_1_6.txt
without=$("$triword" --headless --data "$data" --content "$content" --script "$here/home_and_menu.txt" 2>/dev/null)
[ "$(printf '%s\n' "$without" | head -n 1)" = HomeScene ] || fail "no home:" "$without"
! printf '%s\n' "$without" | grep -qx ContinueButton || fail "continue is offered for a level not there:" "$without"
grep -q '"tempSeries":1,"tempLevel":6,"tempLevelData":",I_Look_Bed"' "$data/Data/PlayerData.json" ||
    fail "the level save is gone:" "$(cat "$data/Data/PlayerData.json")"

# The content has level 6 again (level 1's tables under its name).
for table in Game Item Tip; do
    cp "$content/Data/LevelData/${table}_1_1.txt" "$content/Data/LevelData/${table}_1_6.txt"
done
with=$("$triword" --headless --data "$data" --content "$content" --script "$here/continue_waiting_save.txt" 2>/dev/null)
printf '%s\n' "$with" | grep -qx ContinueButton || fail "continue is not back with the level:" "$with"
[ "$(printf '%s\n' "$with" | tail -n 1)" = GameScene ] || fail "continue did not lead into the level:" "$with"
printf '%s\n' "$with" | grep -qx Pillow || fail "the saved reply was not replayed:" "$with"
rm -rf "$content"
echo "the save of a missing level waited in the record and was continued once the level came back"
