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

# english NAME: starts the data folder $data/NAME with a record that has
# chosen English (a run with --level skips the language choice).
english() {
    mkdir -p "$data/$1/Data"
    echo '{"language":"English"}' >"$data/$1/Data/PlayerData.json"
}

# The x of the rectangle of each object dumped (`dump PATH`), one a line,
# in the order of the dumps: the first rectangle after each dump's opening
# brace is the object's own.
dumped_x() {
    awk '/^\{$/ { want = 1 } want && /"rect": \[/ { getline; gsub(/[ ,]/, ""); print; want = 0 }'
}

# refused NAME SCRIPT [OPTIONS...]: plays SCRIPT, which dumps the object
# before its tap, a few frames after it, then the effect player, and the
# object again once the shake is over. The object must stand off its place
# in the second dump and back at it in the last, and the error sound must
# have played. Sets $played (what the script printed besides the dumps)
# and $shake (the three places).
refused() {
    local name=$1 out xs
    out=$(play "$@")
    mapfile -t xs < <(dumped_x <<<"$out")
    [ "${#xs[@]}" = 4 ] || fail "$name: expected four dumps, got ${#xs[@]}:" "$out"
    [ "${xs[1]}" != "${xs[0]}" ] || fail "$name: the object did not move after the tap (x ${xs[0]})"
    [ "${xs[3]}" = "${xs[0]}" ] || fail "$name: the object did not come back to x ${xs[0]} (it is at ${xs[3]})"
    grep -q '"clip": "Audio/Answer_Error"' <<<"$out" || fail "$name: the error sound did not play:" "$(grep '"clip"' <<<"$out")"
    played=$(awk '/^\{$/ { inside = 1; next } /^\}$/ { inside = 0; next } !inside' <<<"$out")
    shake="x ${xs[0]}, ${xs[1]} during the shake, ${xs[3]} after it"
}
