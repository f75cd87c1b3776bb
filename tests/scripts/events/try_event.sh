#!/usr/bin/env bash
# Trying one event alone (--event) on a small level laid over the game's
# content: a combined event that answers by a variable set with --set, whose
# reply's result text is typed as in play; a lock already solved by a card
# given with --give; the example lock panel closed without a reply; and
# the options that are refused.
#   try_event.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
content=$data/content
rm -rf "$data"
mkdir -p "$content" "$data/record/Data"
cp -r "$root/content/." "$content"
cp -r "$root/tests/fixtures/events/trial/." "$content"
try() { "$triword" --headless --content "$content" --data "$data/record" --level 9-2 "$@"; }
fail() { echo "$1"; shift; printf '%s\n' "$@"; exit 1; }
echo '{"language":"English"}' > "$data/record/Data/PlayerData.json"

# The variable opens the door: the reply's outcome runs, its text is typed,
# the card it gives comes, the reply is saved.
out=$(try --event Templates/Game/Event/Public/TrialDoor.json --set Door=2 --give Key --script - 2>/dev/null <<'SCRIPT'
wait 3
expect Canvas/ResultPanel/ResultText/Text The door swings open.
children Canvas/AnswerGroup
SCRIPT
) || fail "the door did not open:" "$out"
for card in Key Hall; do
    printf '%s\n' "$out" | grep -qx "$card" || fail "no card $card after the trial:" "$out"
done
printf '%s\n' "$out" | grep -qx Door && fail "the reply did not take the door:" "$out"
grep -q '"tempLevelData":",I_Open_Door"' "$data/record/Data/PlayerData.json" ||
    fail "the reply was not saved:" "$(cat "$data/record/Data/PlayerData.json")"

# Without the variable the default text shows and nothing is replied.
try --event Templates/Game/Event/Public/TrialDoor --script - >/dev/null 2>&1 <<'SCRIPT' || fail "the stuck door:"
wait 2
expect Canvas/ResultPanel/ResultText/Text The door is stuck.
SCRIPT

# A card given makes the lock solved already: it never shows.
try --event Templates/Game/Event/Public/TrialLock --give Key --script - >/dev/null 2>&1 <<'SCRIPT' || fail "the solved lock:"
wait 2
expect Canvas/ResultPanel/ResultText/Text It's already open.
SCRIPT

# The example panel opens over the level (a picture of it is taken) and
# closes without a reply.
out=$(try --event Templates/Game/Event/Public/Padlock --script - 2>/dev/null <<SCRIPT
wait 0.5
expect Canvas/Padlock/Face/Title An old padlock
shot $data/padlock.png
tap Canvas/Padlock/Face/CloseButton
wait 0.6
children Canvas
SCRIPT
) || fail "the padlock:" "$out"
printf '%s\n' "$out" | grep -qx Padlock && fail "the padlock did not close:" "$out"
# The picture of the open panel is a whole screen: 720 x 1280 (PNG header).
size=$(od -An -tu1 -j16 -N8 "$data/padlock.png" | tr -s ' ')
[ "$size" = " 0 0 2 208 0 0 5 0" ] || fail "the shot is not 720 x 1280:" "$size"
grep -q '"tempLevelData":""' "$data/record/Data/PlayerData.json" ||
    fail "closing the panel saved a reply:" "$(cat "$data/record/Data/PlayerData.json")"

# Options that are refused, each with exit code 2 and the reason.
refused() {
    local want=$1; shift
    local err code=0
    err=$("$triword" --headless --content "$content" --data "$data/record" "$@" --script /dev/null 2>&1) || code=$?
    [ "$code" = 2 ] || fail "exit $code, not 2, for: $*" "$err"
    printf '%s\n' "$err" | grep -qF -- "$want" || fail "no \"$want\" for: $*" "$err"
}
refused "--event goes with --level" --event Templates/Game/Event/Public/Padlock
refused "--set needs NAME=VALUE" --level 9-2 --event Templates/Game/Event/Public/Padlock --set Door
refused "--set and --give go with --event" --level 9-2 --give Key
refused "Templates/Game/Event/Public/Nowhere.json: not found" --level 9-2 --event Templates/Game/Event/Public/Nowhere
refused "does not go with --continue" --level 9-2 --continue --event Templates/Game/Event/Public/Padlock
echo "events tried alone: a reply typed and saved, a solved lock, a panel closed, five refusals"
