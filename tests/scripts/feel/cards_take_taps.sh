#!/usr/bin/env bash
# The cards take taps as soon as they show: the cover over them fades out
# for 1.5 s after the start text, and a tap on a card 0.7 s into the fade
# (the cover more than half transparent, still up) puts the card into its
# slot; the driver's tap would fail on a covered card.
#   cards_take_taps.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english cover
out=$(play cover cards_take_taps.txt --level 1-1)
[ "$(head -n 1 <<<"$out")" = I ] || fail "the tap on I was not taken:" "$out"
grep -qx MaskGroup <<<"$out" || fail "the cover had gone already; the tap came too late to show anything:" "$out"
echo "level 1-1: a card tapped 0.7 s into the cover's fade went into its slot"
