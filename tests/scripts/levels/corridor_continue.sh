#!/usr/bin/env bash
# Leaves the corridor half-way (the cabinet picked open, the logbook read)
# through the menu button and continues it in a second run of the game:
# the same cards held, the solved pin lock does not open again
# (its hairpin is still held) while the lockbox opens, and the level goes
# on to its end screen. (The corridor keeps no level variables: what it
# remembers is in its cards and its replies.)
#   corridor_continue.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data/Data"
echo '{"language":"English","unLockLevel_new":[2,1],"isOldDataToNew":true}' > "$data/Data/PlayerData.json"
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

left=$(cat "$here/corridor_first_half.txt" "$here/corridor_leave.txt" |
    "$triword" --headless --level 1-2 --data "$data" --script - 2>"$data/left.log") ||
    fail "the first half could not be played:" "$(grep -v '^\[info\]' "$data/left.log" | tail -n 5)"
[ "$(printf '%s\n' "$left" | tail -n 1)" = HomeScene ] || fail "the menu button did not lead home:" "$left"
held=$(printf '%s\n' "$left" | sed '1d;$d')  # without the hint line and the scene

continued=$(cat "$here/corridor_continued.txt" "$here/corridor_second_half.txt" |
    "$triword" --headless --level 1-2 --continue --data "$data" --script - 2>"$data/continued.log") ||
    fail "the continued corridor went otherwise:" "$(grep -v '^\[info\]' "$data/continued.log" | tail -n 5)"
after=$(printf '%s\n' "$continued" | head -n "$(printf '%s\n' "$held" | wc -l)")
[ "$after" = "$held" ] || fail "cards when leaving: $(echo $held); after continuing:" "$after"
canvas=$(printf '%s\n' "$continued" | sed -n "$(( $(printf '%s\n' "$held" | wc -l) + 1 )),/^GameScene$/p")
grep -qx AnswerGroup <<<"$canvas" || fail "the level's screen was not listed:" "$continued"
grep -qx HairpinLock <<<"$canvas" && fail "the solved pin lock opened again:" "$canvas"
[ "$(printf '%s\n' "$continued" | tail -n 1)" = HomeScene ] || fail "the continued corridor did not end:" "$continued"
for log in "$data/left.log" "$data/continued.log"; do
    if grep -q '^\[error\]' "$log"; then fail "the game logged errors:" "$(grep '^\[error\]' "$log")"; fi
done
echo "the corridor continued half-way with the same $(printf '%s\n' "$held" | wc -l) cards and panels, and finished"
