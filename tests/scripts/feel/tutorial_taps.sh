#!/usr/bin/env bash
# The tutorial's steps take their tap in under 2 s: tutorial_taps.txt taps
# each step's card 1.75 s after the step shows, and after the fourth tap the
# overlay is gone.
#   tutorial_taps.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

canvas=$(play tutorial tutorial_taps.txt --level 1-1)
if grep -qx BeginnerGuide <<<"$canvas"; then
    fail "the overlay is still up after its four steps; the level's canvas shows:" "$canvas"
fi
echo "level 1-1: each of the tutorial's four taps taken 1.75 s after its step showed"
