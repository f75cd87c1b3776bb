#!/usr/bin/env bash
# Kills the headless game (SIGKILL) at random moments while it saves, again
# and again, and checks what a kill costs the player: after each kill the
# record is whole and holds the newest save the writer finished, trailing
# the game by at most the write under way; a restart reaches home with no
# error line and no temporary file of the cut-short save left behind.
#
# The game replies "I Look Bed" over and over in level 1 (each reply is
# saved), printing "GameScene" after each one; standard output is flushed
# before every command is read, so the lines seen at the kill count the
# replies made by then.
#   kill_during_save.sh TRIWORD DATA_DIR [KILLS]     (CTest: 24; by hand, say 500)
set -euo pipefail
triword=$1 data=$2 kills=${3:-24}
fail() { echo "kill $kill (after ${delay}s): $1"; printf '%s\n' "$2"; exit 1; }
# Replies the record may trail the game's output by: the one that followed
# the last line seen, the one being written, and a few more for a disk that
# takes tens of milliseconds to flush while the game goes on.
max_trail=5

rm -rf "$data"
mkdir -p "$data/Data"
printf '%s' '{"language":"English","isSelectLanguage":true,"isOldDataToNew":true}' > "$data/Data/PlayerData.json"
script=$data.replies
{
    printf 'wait 0.5\ntap Canvas/FinshResultText\nwait 2\n'
    printf 'tap Canvas/AnswerGroup/I\ntap Canvas/AnswerGroup/Look\ntap Canvas/AnswerGroup/Bed\ntap Canvas/FinshResultText\nscene\n'
    for _ in $(seq 3000); do
        printf 'tap Canvas/Replys/Reply_3/Bed\ntap Canvas/AnswerGroup/Bed\ntap Canvas/FinshResultText\nscene\n'
    done
} > "$script"

cut_short=0 trail_seen=0 replies=0
for ((kill = 1; kill <= kills; kill++)); do
    delay=$(printf '0.%03d' $((150 + RANDOM % 650)))
    "$triword" --headless --level 1-1 --data "$data" --script - <"$script" >"$data.out" 2>/dev/null &
    game=$!
    sleep "$delay"
    kill -0 "$game" 2>/dev/null || fail "the game ended before the kill" "$(tail -n 3 "$data.out")"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    record=$(cat "$data/Data/PlayerData.json")
    [[ "$record" == '{"language":"English",'*'"mails":[]}' ]] || fail "the record is not whole:" "$record"
    seen=$(grep -c '^GameScene$' "$data.out" || true)
    saved=$(grep -o 'I_Look_Bed' <<<"$record" | wc -l)
    (( saved <= seen + 1 )) || fail "the record holds $saved replies, more than the $seen made" "$record"
    (( saved >= seen - max_trail )) || fail "the record holds $saved replies of the $seen made" "$record"
    (( seen - saved > trail_seen )) && trail_seen=$((seen - saved))
    replies=$((replies + seen))
    compgen -G "$data/Data/PlayerData.json.tmp-*" >/dev/null && cut_short=$((cut_short + 1))

    home=$(printf 'wait 3\nscene\nquit\n' | "$triword" --headless --data "$data" --script - 2>"$data.log") ||
        fail "the restart failed:" "$home$(cat "$data.log")"
    [ "$home" = HomeScene ] || fail "the restart did not reach home:" "$home"
    ! grep -q '^\[error\]' "$data.log" || fail "the restart logged an error:" "$(grep '^\[error\]' "$data.log")"
    ! compgen -G "$data/Data/PlayerData.json.tmp-*" >/dev/null || fail "a temporary file is left:" "$(ls "$data/Data")"
done
rm -f "$script"
echo "$kills kills during $replies saved replies ($cut_short inside a write): every record whole," \
     "at most $trail_seen replies behind the game's output; every restart reached home without an error"
