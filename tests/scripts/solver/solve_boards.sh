#!/usr/bin/env bash
# The solver plays the shipped boards: each fixture level (1-2 to 1-5; 1-1 holds the tutorial) opens one board of
# Templates/Game/Event/Public/ and ends once the board's reply gave the key,
# so the level is finished only if the solver solved the board on the live
# panel, move by move. Level 1-6 opens the cube, whose spinner never stops:
# the level must still come to rest and be finished.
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

# Solves one level; fails unless it can be finished with nothing wrong and
# the report shows the board's move and the reply it sent.
expect() {
  local level=$1 line=$2 out status=0
  out=$("$triword" --solve "$level" --content "$work/content") || status=$?
  if [ "$status" != 0 ] || ! grep -qF -- "$line" <<<"$out" || grep -q "dead ends: [1-9]" <<<"$out"; then
    echo "--solve $level: exit $status, expected a clean solve with \"$line\" in:"; echo "$out"; exit 1
  fi
}
expect 1-2 "BoxMove: enter "
expect 1-2 "(then Crates_Opens_Now)"
expect 1-3 "SixteenSquares: enter tap "
expect 1-3 "(then Tiles_Opens_Now)"
expect 1-4 "SixteenSquaresChange: enter swap "
expect 1-4 "(then Numbers_Opens_Now)"
expect 1-5 "CollisionRobot: enter robot "
expect 1-5 "(then Robots_Opens_Now)"
expect 1-6 "  3. I_Leave_Room"
