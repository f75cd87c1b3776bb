#!/usr/bin/env bash
# A series not open yet answers the tap: it shakes, the error sound plays
# and the "coming soon" message comes up (refused_series.txt).
#   refused_series.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

refused series refused_series.txt
soon=$(grep -P '^Home_Making\t' "$content/Localization/Home.tsv" | cut -f 2)
[ "$played" = "$soon" ] || fail "the message \"$soon\" did not come up:" "$played"
echo "the series page: series 2 shook ($shake) with the error sound and said \"$soon\""
