#!/usr/bin/env bash
# The solver plays the shipped boards: each fixture level from 1-2 to 1-5
# (1-1 would start the tutorial) opens one board of
# Templates/Game/Event/Public/ and ends once the board's reply gave the key,
# so the level is finished only if the solver solved the board on the live
# panel, move by move. Level 1-6 opens the cube, whose spinner never stops:
# the level must still come to rest and be finished. Level 1-7 asks the box
# board for a layout it cannot show.
#   solve_boards.sh TRIWORD WORK_DIR
set -euo pipefail
triword=$1 work=$2 here=$(dirname "$0")
root=$(cd "$here/../../.." && pwd)
game=$root/content
bash "$here/solver_content.sh" "$game" "$root/tests/fixtures/boardsolver/content" "$work/content"
public=Templates/Game/Event/Public
for file in $public/BoxMove.json $public/SixteenSquares.json $public/SixteenSquaresChange.json \
            $public/CollisionRobot.json $public/PuzzleCube.json $public/BoardParts \
            Localization/Boards.tsv Localization/Mechanisms.tsv; do
  cp -r "$game/$file" "$work/content/$file"
done

# Solves one level; fails unless the exit code is the one expected (0: it
# can be finished with nothing wrong, no dead end) and a line of the report
# holds the text expected.
expect() {
  local level=$1 code=$2 line=$3 out status=0
  out=$("$triword" --solve "$level" --content "$work/content") || status=$?
  if [ "$status" != "$code" ] || ! grep -qF -- "$line" <<<"$out" ||
     { [ "$code" = 0 ] && ! grep -qx "dead ends: none" <<<"$out"; }; then
    echo "--solve $level: exit $status (expected $code), no line with \"$line\" in:"; echo "$out"; exit 1
  fi
}
expect 1-2 0 "BoxMove: enter "
expect 1-2 0 "(then Crates_Opens_Now)"
expect 1-3 0 "SixteenSquares: enter tap "
expect 1-3 0 "(then Tiles_Opens_Now)"
expect 1-4 0 "SixteenSquaresChange: enter swap "
expect 1-4 0 "(then Numbers_Opens_Now)"
expect 1-5 0 "CollisionRobot: enter robot "
expect 1-5 0 "(then Robots_Opens_Now)"
expect 1-6 0 "  3. I_Leave_Room"
# A board asked for a layout it can never show offers no entry: only
# leaving it closed, so its reply and what follows are never made.
expect 1-7 1 "answer rows no reachable state makes: Stuck_Opens_Now, I_Use_Key"
