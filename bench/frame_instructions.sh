#!/usr/bin/env bash
# What a level's frame with its cards costs in instructions, which a busy
# machine does not change: BM_LevelFrameWithCards run under callgrind,
# counting only inside the benchmark's steady frames (SteadyFrame: the
# level loaded and at rest), divided by how many there were.
#   bench/frame_instructions.sh [BUILD_DIR]     (default build-release)
# Prints the instructions of one frame for 10, 19 and 100 cards, and 100
# against 10. Wall time does not follow instructions one to one: pixels
# written cost more than they count, so BM_LevelFrameWithCards
# (bench/card_frames.sh) stays the figure of record; this one shows what a
# change did when the machine is too busy to time it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/setup.sh"
build=$(realpath "${1:-$TRIWORD_ROOT/build-release}")
triword_install valgrind
cmake --build "$build" --target triword_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

steady='(anonymous namespace)::SteadyFrame()'
for cards in 10 19 100; do
  valgrind --tool=callgrind --callgrind-out-file="$work/$cards" --toggle-collect="$steady" \
    "$build/triword_bench" --benchmark_filter="BM_LevelFrameWithCards/cards:$cards\$" \
    --benchmark_min_time=0.05 >/dev/null 2>&1 &
done
wait
python3 - "$work" <<'PY'
import re, sys
work = sys.argv[1]
def per_frame(path):
    text = open(path).read()
    steady = re.search(r'^c?fn=\((\d+)\) \(anonymous namespace\)::SteadyFrame\(\)', text, re.M).group(1)
    frames = sum(int(n) for n in re.findall(r'^cfn=\(' + steady + r'\)[^\n]*\ncalls=(\d+)', text, re.M))
    return int(re.search(r'^totals: (\d+)', text, re.M).group(1)) / frames
cost = {cards: per_frame(f'{work}/{cards}') for cards in (10, 19, 100)}
for cards, instructions in cost.items():
    print(f'{cards:>3} cards: {instructions / 1e6:.2f} M instructions a frame')
print(f'100 against 10 cards: {cost[100] / cost[10]:.3f}')
PY
