#!/usr/bin/env bash
# A card that cannot go to a slot (the only slot it may take is full)
# answers the tap: it shakes and the error sound plays (refused_card.txt).
#   refused_card.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english card
refused card refused_card.txt --level 1-1
echo "level 1-1: Door tapped with Bed in the third slot shook ($shake) with the error sound"
