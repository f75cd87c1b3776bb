#!/usr/bin/env bash
# A player's first start and the next one, on an empty data folder:
# first_start.txt, then second_start.txt; then the analytics file holds
# exactly one completion, of level 1 of series 1.
#   first_start.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

first=$("$triword" --headless --data "$data" --script "$here/first_start.txt" 2>/dev/null)
expected_first=$(printf '%s\n' GameTitle Logo LanguagePanel HomeScene Play "" HomeScene GameScene HomeScene "The Corridor")
[ "$first" = "$expected_first" ] || fail "the first start went otherwise:" "$first"

second=$("$triword" --headless --data "$data" --script "$here/second_start.txt" 2>/dev/null)
expected_second=$(printf '%s\n' GameTitle Logo InitScene HomeScene)
[ "$second" = "$expected_second" ] || fail "the second start went otherwise:" "$second"

completions=$(grep -c '"event":"LevelComplete"' "$data/analytics.jsonl" || true)
[ "$completions" = 1 ] || fail "expected one LevelComplete, found $completions:" "$(cat "$data/analytics.jsonl")"
grep -q '"event":"LevelComplete".*"values":{"Story":1,"Level":1}' "$data/analytics.jsonl" ||
    fail "the completion is not of level 1-1:" "$(cat "$data/analytics.jsonl")"
echo "first start, level 1-1 to its end, level 2 open; second start home at 1.8 s; one LevelComplete"
