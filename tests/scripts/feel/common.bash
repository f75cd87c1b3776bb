# Shared by the scripts of this folder, which CTest runs as
# driver.feel.NAME with two arguments: TRIWORD DATA_DIR. Source it after
# `set -euo pipefail`; it sets $triword, $data and $here, and starts each
# script on an empty data folder.

triword=$1 data=$2 here=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
content=$(cd "$here/../../../content" && pwd)
rm -rf "$data"
mkdir -p "$data"

fail() {
    echo "$1"
    [ $# -lt 2 ] || printf '%s\n' "$2"
    exit 1
}

# play NAME SCRIPT [OPTIONS...]: runs the game headless on the script with
# the data folder $data/NAME, prints what the script prints, and keeps the
# log in $data/NAME.log. A failing run prints the driver's error lines on
# standard error and ends the test (also from inside "$(play ...)").
play() {
    local name=$1 script=$2
    shift 2
    if ! "$triword" --headless --data "$data/$name" --script "$here/$script" "$@" 2>"$data/$name.log"; then
        {
            echo "$name: the run of $script failed:"
            grep -v '^\[info\]' "$data/$name.log" | tail -n 20
        } >&2
        exit 1
    fi
}
