#!/usr/bin/env bash
# Escape on the tutorial offer leaves it for later instead of declining it
# for good: the tutorial button is back at once (escape_offer.txt), the
# record still has the offer open, and the next time the level is played
# the offer comes again and starts the tutorial (offer_again.txt).
#   escape_offer.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english offer
out=$(play offer escape_offer.txt --level 1-1)
[ "$(head -n 1 <<<"$out")" = YesNo ] || fail "the offer did not come up:" "$out"
grep -qx TutorialButton <<<"$out" || fail "the tutorial button did not come back:" "$out"
record=$data/offer/Data/PlayerData.json
grep -q '"isShowBeginnerGuide":false' "$record" || fail "the offer was answered for good:" "$(cat "$record")"
out=$(play offer offer_again.txt --level 1-1)
grep -qx BeginnerGuide <<<"$out" || fail "the offer, made again, did not start the tutorial:" "$out"
echo "level 1-1: Escape left the tutorial offer for later; offered again, it started the tutorial"
