#!/usr/bin/env bash
# A locked level answers the tap: it shakes and the error sound plays, and
# the level page stays (refused_level.txt).
#   refused_level.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

refused level refused_level.txt
[ "$played" = HomeScene ] || fail "the locked level was entered:" "$played"
echo "the level page: locked level 2 shook ($shake) with the error sound"
