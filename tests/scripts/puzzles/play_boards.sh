#!/usr/bin/env bash
# The board puzzles played alone (--event) over a small level laid on the
# game's content, as a player would: each shipped board opens, its first
# move is judged wrong and sends nothing, the rest of the moves the checker
# found (`--check --verbose`) solve it, and the reply's result text is on
# screen. Pictures of every board, open, in each language, and of its
# moves and its solved state, land in SHOTS_DIR (default DATA_DIR/shots):
#   play_boards.sh TRIWORD DATA_DIR [SHOTS_DIR]
#   play_boards.sh build/triword /tmp/boards docs/shots    the docs' pictures
set -euo pipefail
triword=$(realpath "$1") data=$2 here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
rm -rf "$data"
shots=${3:-$data/shots}
content=$data/content
mkdir -p "$content" "$shots"
shots=$(realpath "$shots")
cp -r "$root/content/." "$content"
cp -r "$root/tests/fixtures/boards/trial/." "$content"
fail() { echo "$1"; shift; printf '%s\n' "$@"; exit 1; }

# The fewest moves of a shipped board, one a line ("up", "robot 0 left", ...).
# The checker reads them from a copy without the series' levels, whose
# solves would take minutes and say nothing of the boards.
boards_only=$data/boards_only
mkdir -p "$boards_only"
cp -r "$content/." "$boards_only"
rm -rf "$boards_only"/Data/LevelData/*_1_*.txt "$boards_only"/Templates/Game/Event/Series_1
notes=$("$triword" --check --verbose --content "$boards_only" || true)
moves_of() {
    printf '%s\n' "$notes" | sed -n "s|^Templates/Game/Event/Public/$1.json: .*: solvable in [0-9]* moves[^:]*: ||p" |
        tr ',' '\n' | sed 's/^ *//'
}

# play BOARD LANGUAGE SCRIPT: the board of the playroom (level 9-3) opened
# alone on a fresh record in that language, the script run in the shots'
# folder; prints the developer log.
play() {
    local board=$1 language=$2 script=$3 record=$data/record-$1-$2
    mkdir -p "$record/Data"
    echo "{\"language\":\"$language\"}" >"$record/Data/PlayerData.json"
    (cd "$shots" && "$triword" --headless --content "$content" --data "$record" --level 9-3 \
        --event "Templates/Game/Event/Series_9/3/$board" --script -) <<<"$script" 2>&1 ||
        fail "$board ($language): the run failed" "$(printf '%s\n' "$script")"
}
# The record's level save after a board's run.
saved() { grep -o '"tempLevelData":"[^"]*"' "$data/record-$1-English/Data/PlayerData.json"; }

# The open board in each language.
for board in BoxMove SixteenSquares SixteenSquaresChange CollisionRobot; do
    for language in TraditionalChinese SimplifiedChinese; do
        play "$board" "$language" "$(printf 'wait 0.5\nshot %s_%s.png\n' "$board" "$language")" >/dev/null
    done
done
# A tablet chosen, waiting for the one it trades places with.
play SixteenSquaresChange English "$(printf 'wait 0.5\ntap %s\nshot %s\n' \
    Canvas/SixteenSquaresChange/Device/Tiles/Tile5 SixteenSquaresChange_selected.png)" >/dev/null

# move BOARD MOVE: sets $taps to the driver's commands for one move of the
# board and $settle to how long the move takes to be judged.
pad() { printf 'tap Canvas/%s/Device/Pad/%s%s/Face' "$1" "$(tr a-z A-Z <<<"${2:0:1}")" "${2:1}"; }
declare -A tile_on  # the swap board: the tile (by number) on each place
for place in $(seq 0 15); do tile_on[$place]=$place; done
move() {
    local board=$1 move=$2 robot direction first second number
    case $board in
    BoxMove) taps=$(pad BoxMove "$move") settle=0.5 ;;
    CollisionRobot)
        read -r _ robot direction <<<"$move"
        taps="tap Canvas/CollisionRobot/Device/Choose/Choose$((robot + 1))"$'\n'$(pad CollisionRobot "$direction")
        settle=1.2 ;;
    SixteenSquares) taps="tap Canvas/SixteenSquares/Device/Tiles/Tile${move#tap }" settle=0 ;;
    SixteenSquaresChange)
        read -r _ first second <<<"$move"
        taps="tap Canvas/SixteenSquaresChange/Device/Tiles/Tile${tile_on[$first]}"$'\n'
        taps+="tap Canvas/SixteenSquaresChange/Device/Tiles/Tile${tile_on[$second]}"
        settle=0.8
        number=${tile_on[$first]}
        tile_on[$first]=${tile_on[$second]} tile_on[$second]=$number ;;
    esac
}

# Each board played in English: the first move on its own, with a picture
# while it runs; then the rest, the solved look, and the reply's text.
declare -A reply=([BoxMove]="The crates are in place." [SixteenSquares]="The window is whole again."
    [SixteenSquaresChange]="The drawer slides open." [CollisionRobot]="The robot drops into the hatch.")
# How long after its last move each board shows its solved look.
declare -A solved_wait=([BoxMove]=0.43 [SixteenSquares]=0.02 [SixteenSquaresChange]=0.5 [CollisionRobot]=0.6)
for board in BoxMove SixteenSquares SixteenSquaresChange CollisionRobot; do
    mapfile -t moves < <(moves_of "$board")
    [ ${#moves[@]} -gt 1 ] || fail "$board: no moves from the checker" "$notes"
    script="wait 0.5"$'\n'"shot ${board}_English.png"$'\n'
    move "$board" "${moves[0]}"
    script+="$taps"$'\n'"wait 0.12"$'\n'"shot ${board}_moving.png"$'\n'"wait $settle"$'\n'"children Canvas"$'\n'
    for next in "${moves[@]:1:${#moves[@]}-2}"; do
        move "$board" "$next"
        script+="$taps"$'\n'"wait $settle"$'\n'
    done
    move "$board" "${moves[-1]}"
    script+="$taps"$'\n'"wait ${solved_wait[$board]}"$'\n'"shot ${board}_solved.png"$'\n'"wait 4"$'\n'
    script+="expect Canvas/ResultPanel/ResultText/Text ${reply[$board]}"$'\n'"children Canvas"$'\n'
    log=$(play "$board" English "$script")
    # The board was open after its first move and is gone at the end.
    [ "$(grep -cx "$board" <<<"$log")" = 1 ] || fail "$board: not open after one move, or not closed at the end" "$log"
    [ "$(grep -c '錯誤' <<<"$log")" = $((${#moves[@]} - 1)) ] || fail "$board: not every move before the last judged wrong" "$log"
    [ "$(grep -c '正確' <<<"$log")" = 1 ] || fail "$board: not solved once" "$log"
    [ "$(saved "$board")" = "\"tempLevelData\":\",$(sed -n "s/.*\"replyAnswer\": \"\([^\"]*\)\".*/\1/p" \
        "$content/Templates/Game/Event/Series_9/3/$board.json")\"" ] || fail "$board: not one reply saved" "$(saved "$board")"
done
echo "boards played: opened in three languages, a wrong move sends nothing, the checker's moves solve each"
