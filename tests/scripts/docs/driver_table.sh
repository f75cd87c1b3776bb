#!/usr/bin/env bash
# docs/driver.md's command table is the driver's own: it must read exactly
# as `triword --driver-help` prints it, so the doc never falls behind.
#   driver_table.sh TRIWORD DRIVER_MD
set -euo pipefail
triword=$1 doc=$2

printed=$("$triword" --driver-help)
# The table: the run of lines from its header row to the first line that is
# not a row.
documented=$(sed -n '/^| command | effect |$/,/^[^|]/p' "$doc" | sed '/^[^|]/d;/^$/d')
if [ "$printed" != "$documented" ]; then
    echo "$doc's command table differs from triword --driver-help; paste the printed table in:"
    diff <(printf '%s\n' "$documented") <(printf '%s\n' "$printed") || true
    exit 1
fi
echo "the command table of $doc is the driver's ($(printf '%s\n' "$printed" | wc -l) lines)"
