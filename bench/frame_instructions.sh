#!/usr/bin/env bash
# What a level's frame with its cards costs in instructions, which a busy
# machine does not change: BM_LevelFrameWithCards run under callgrind,
# counting only inside Frame::Run, once briefly and once for longer; the
# difference over the frames between them is one steady frame (the frames
# that load the level and bring the cards in are the same in both runs).
#   bench/frame_instructions.sh [BUILD_DIR]     (default build-release)
# Prints the instructions of one frame for 10, 19 and 100 cards, and 100
# against 10. Wall time does not follow instructions one to one: pixels
# written cost more than they count, so BM_LevelFrameWithCards stays the
# figure of record; this one shows what a change did when the machine is
# too busy to time it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/setup.sh"
build=$(realpath "${1:-$TRIWORD_ROOT/build-release}")
triword_install valgrind
cmake --build "$build" --target triword_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one card count for at least `seconds` of measured time.
run() {
  local cards=$1 seconds=$2
  valgrind --tool=callgrind --callgrind-out-file="$work/$cards.$seconds" --toggle-collect='tw::Frame::Run(float)' \
    "$build/triword_bench" --benchmark_filter="BM_LevelFrameWithCards/cards:$cards\$" \
    --benchmark_min_time="$seconds" >/dev/null 2>&1
}
for cards in 10 19 100; do
  run "$cards" 0.05 &
  run "$cards" 4 &
  wait
done
python3 - "$work" <<'PY'
import re, sys
work = sys.argv[1]
def frames_and_total(path):
    text = open(path).read()
    present = re.search(r'^c?fn=\((\d+)\) tw::OffscreenDisplay::Present', text, re.M).group(1)
    frames = sum(int(n) for n in re.findall(r'^cfn=\(' + present + r'\)[^\n]*\ncalls=(\d+)', text, re.M))
    return frames, int(re.search(r'^totals: (\d+)', text, re.M).group(1))
per_frame = {}
for cards in (10, 19, 100):
    (f0, t0), (f1, t1) = (frames_and_total(f'{work}/{cards}.{s}') for s in ('0.05', '4'))
    per_frame[cards] = (t1 - t0) / (f1 - f0)
    print(f'{cards:>3} cards: {per_frame[cards] / 1e6:.2f} M instructions a frame')
print(f'100 against 10 cards: {per_frame[100] / per_frame[10]:.3f}')
PY
