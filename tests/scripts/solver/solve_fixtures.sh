#!/usr/bin/env bash
# The solver from the command line on the fixture levels that need no test
# events: a sound level passes (exit 0); a dead end and an answer no state
# makes are reported (exit 1) with the way in and the row.
#   solve_fixtures.sh TRIWORD WORK_DIR
set -euo pipefail
triword=$1 work=$2 here=$(dirname "$0")
root=$(cd "$here/../../.." && pwd)
bash "$here/solver_content.sh" "$root/content" "$root/tests/fixtures/solver/content" "$work/content"

# Runs one level; fails unless the exit code and a line of the report are the ones expected.
expect() {
  local level=$1 code=$2 line=$3 out status=0
  out=$("$triword" --solve "$level" --content "$work/content") || status=$?
  if [ "$status" != "$code" ] || ! grep -qxF -- "$line" <<<"$out"; then
    echo "--solve $level: exit $status (expected $code), no line \"$line\" in:"; echo "$out"; exit 1
  fi
}
expect 1-1 0 "  1. I_Kick_Box"
# A real judging lock (the shipped Padlock) offers its template's answers.
expect 1-8 0 "  2. Password_Base: enter 1234 (then Safe_Opens_Now)"
expect 1-2 1 "  I_Burn_Note"
expect 1-3 1 "answer rows no reachable state makes: I_Look_Ghost"
expect 1-3 1 "cards never part of a reachable answer: Ghost, Window"
