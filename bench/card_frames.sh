#!/usr/bin/env bash
# A level's frame with 100 cards against one with 10, timed so that a busy
# machine's noise falls on both alike: BM_LevelFrameWithCards for 10 and
# for 100 cards, taking turns for a number of rounds on one core, every
# repetition kept. Noise only ever adds time, so the fastest runs say most;
# the medians are printed beside them.
#   bench/card_frames.sh [ROUNDS] [CORE] [BUILD_DIR]
#   (defaults 8, core 1, build-release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/setup.sh"
rounds=${1:-8}
core=${2:-1}
build=$(realpath "${3:-$TRIWORD_ROOT/build-release}")
cmake --build "$build" --target triword_bench >/dev/null
times=$(mktemp)
trap 'rm -f "$times"' EXIT

for ((round = 0; round < rounds; ++round)); do
  for cards in 10 100; do
    taskset -c "$core" "$build/triword_bench" --benchmark_filter="BM_LevelFrameWithCards/cards:$cards\$" \
      --benchmark_repetitions=5 --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
      awk -F, -v cards="$cards" '$1 ~ /cards:[0-9]+"?$/ { print cards, $4 }' >>"$times"
  done
done
python3 - "$times" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    cards, ms = line.split()  # CPU time, in ms (the benchmark's unit)
    runs.setdefault(int(cards), []).append(float(ms))
fast = {c: min(t) for c, t in runs.items()}
mid = {c: statistics.median(t) for c, t in runs.items()}
for c in sorted(runs):
    print(f'{c:>3} cards: fastest {fast[c]:.3f} ms, median {mid[c]:.3f} ms ({len(runs[c])} runs)')
print(f'100 against 10 cards: {fast[100] / fast[10]:.3f} by the fastest, {mid[100] / mid[10]:.3f} by the medians')
PY
