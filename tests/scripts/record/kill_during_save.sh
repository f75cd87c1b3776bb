#!/usr/bin/env bash
# Kills the headless game (SIGKILL) at random moments while it saves, again
# and again, and checks what a kill costs the player: after each kill the
# record is whole and is the newest save the writer finished, never an older
# one than was on disk a moment before the kill; a restart reaches home with
# no error line and no temporary file of the cut-short save left behind.
#
# Each run starts level 1 new (a save with no replies) and replies "I Look
# Bed" over and over (each reply is saved), printing "GameScene" after each
# one; standard output is flushed before every command is read, so the
# lines seen at the kill count the replies made by then. The record trails
# the game by the write under way: most kills must find it at most
# $close_trail replies behind (a few may find more, when the disk stalls
# for a moment under other work).
#   kill_during_save.sh TRIWORD DATA_DIR [KILLS]     (CTest: 24; by hand, say 400)
set -euo pipefail
triword=$1 data=$2 kills=${3:-24}
fail() { echo "kill $kill (after ${delay}s): $1"; printf '%s\n' "$2"; exit 1; }
close_trail=3
record_file=$data/Data/PlayerData.json

rm -rf "$data"
mkdir -p "$data/Data"
printf '%s' '{"language":"English","isSelectLanguage":true,"isOldDataToNew":true}' > "$record_file"
script=$data.replies
{
    printf 'wait 0.5\ntap Canvas/FinshResultText\nwait 2\n'
    printf 'tap Canvas/AnswerGroup/I\ntap Canvas/AnswerGroup/Look\ntap Canvas/AnswerGroup/Bed\ntap Canvas/FinshResultText\nscene\n'
    for _ in $(seq 3000); do
        printf 'tap Canvas/Replys/Reply_3/Bed\ntap Canvas/AnswerGroup/Bed\ntap Canvas/FinshResultText\nscene\n'
    done
} > "$script"

# Where a record stands in this run: -1 for the one the run started on,
# else the replies it holds (the run's saves hold 0, 1, 2, ... replies).
standing() {
    if [ "$1" = "$prior" ]; then echo -1; else { grep -o 'I_Look_Bed' <<<"$1" || true; } | wc -l; fi
}

cut_short=0 trail_seen=0 replies=0 judged=0 close=0
for ((kill = 1; kill <= kills; kill++)); do
    prior=$(cat "$record_file")
    delay=$(printf '0.%03d' $((150 + RANDOM % 650)))
    "$triword" --headless --level 1-1 --data "$data" --script - <"$script" >"$data.out" 2>/dev/null &
    game=$!
    sleep "$delay"
    kill -0 "$game" 2>/dev/null || fail "the game ended before the kill" "$(tail -n 3 "$data.out")"
    before=$(cat "$record_file")
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    record=$(cat "$record_file")
    [[ "$record" == '{"language":"English",'*'"mails":[]}' ]] || fail "the record is not whole:" "$record"
    seen=$(grep -c '^GameScene$' "$data.out" || true)
    now=$(standing "$record") was=$(standing "$before")
    (( now >= was )) || fail "the record went back from $was to $now replies" "$record"
    (( now <= seen + 1 )) || fail "the record holds $now replies, more than the $seen made" "$record"
    if (( seen >= close_trail )); then
        judged=$((judged + 1))
        (( seen - now <= close_trail )) && close=$((close + 1))
    fi
    (( seen - now > trail_seen )) && trail_seen=$((seen - now))
    replies=$((replies + seen))
    compgen -G "$record_file.tmp-*" >/dev/null && cut_short=$((cut_short + 1))

    home=$(printf 'wait 3\nscene\nquit\n' | "$triword" --headless --data "$data" --script - 2>"$data.log") ||
        fail "the restart failed:" "$home$(cat "$data.log")"
    [ "$home" = HomeScene ] || fail "the restart did not reach home:" "$home"
    ! grep -q '^\[error\]' "$data.log" || fail "the restart logged an error:" "$(grep '^\[error\]' "$data.log")"
    ! compgen -G "$record_file.tmp-*" >/dev/null || fail "a temporary file is left:" "$(ls "$data/Data")"
done
rm -f "$script"
(( close * 2 >= judged )) ||
    fail "the record trailed the game by more than $close_trail replies in $((judged - close)) of $judged kills" ""
echo "$kills kills during $replies saved replies ($cut_short inside a write): every record whole and never" \
     "older than a moment before; $close of $judged kills found it at most $close_trail replies behind" \
     "(at most $trail_seen); every restart reached home without an error"
