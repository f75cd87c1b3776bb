# Shared by the scripts of this folder, which CTest runs with two
# arguments: TRIWORD DATA_DIR. Source it after `set -euo pipefail`; it sets
# $triword, $data and $here and starts each script on an empty folder.
#
# A game started with start_game reads its driver commands from a pipe
# that the script holds open: once the commands sent are done, the game
# waits for the next one, alive, as a player's game waits for a tap.

triword=$1 data=$2 here=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
rm -rf "$data"
mkdir -p "$data"
# VARIABLE=VALUE settings for the games start_game starts.
game_env=()

# use_slow_disk: the games start_game starts from now on write to a slow
# disk (tests/support/slow_disk_preload.cpp: each flush of a file takes
# 0.4 s), so a save stays on its way to disk for a while.
use_slow_disk() {
    local slow_disk
    slow_disk=$(dirname "$triword")/libtriword_slow_disk.so
    [ -f "$slow_disk" ] || fail "no slow disk to preload at $slow_disk (the target triword_slow_disk)"
    # The sanitizers' runtime would refuse to come second after a preloaded library.
    game_env=("LD_PRELOAD=$slow_disk" "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

fail() {
    echo "$1"
    [ $# -lt 2 ] || printf '%s\n' "$2"
    [ -z "${game:-}" ] || kill -KILL "$game" 2>/dev/null || true
    exit 1
}

# start_game NAME SCRIPT [OPTIONS...]: starts the headless game on the data
# folder $data/NAME with SCRIPT's commands, keeps its output in
# $data/NAME.out and its log in $data/NAME.log, and sets $game to its
# process id. The pipe stays open on descriptor 3 until end_commands. The
# game takes the three termination signals as a desktop sends them: a
# background job of a script would start with SIGINT ignored (and a run
# under nohup with SIGHUP ignored), and the game leaves an ignored signal
# ignored.
start_game() {
    local name=$1 script=$2
    shift 2
    rm -f "$data/$name.pipe"
    mkfifo "$data/$name.pipe"
    env --default-signal=TERM,INT,HUP "${game_env[@]}" "$triword" --headless --data "$data/$name" --script - "$@" \
        <"$data/$name.pipe" >"$data/$name.out" 2>"$data/$name.log" &
    game=$!
    exec 3>"$data/$name.pipe"
    cat "$here/$script" >&3
}

end_commands() { exec 3>&-; }

# wait_for_line NAME LINE: waits (at most 30 s) until the game's output
# has LINE.
wait_for_line() {
    local i
    for ((i = 0; i < 600; i++)); do
        grep -qxF "$2" "$data/$1.out" && return 0
        kill -0 "$game" 2>/dev/null || fail "$1: the game ended before printing $2:" "$(tail -n 5 "$data/$1.log")"
        sleep 0.05
    done
    fail "$1: no line $2 after 30 s:" "$(cat "$data/$1.out")"
}

# wait_for_end NAME: waits (at most 10 s) for the game to end; sets $status
# to its exit status (128 + N when signal N ended it).
wait_for_end() {
    local i
    # Quiet: the shell tells of a job that a signal ended when it notices.
    {
        for ((i = 0; i < 200; i++)); do
            kill -0 "$game" || break
            sleep 0.05
        done
    } 2>/dev/null
    kill -0 "$game" 2>/dev/null && fail "$1: the game was still running 10 s later"
    status=0
    { wait "$game"; } 2>/dev/null || status=$?
    game=
}
