#!/usr/bin/env bash
# Makes the screenshots under docs/shots/ again, from driver scripts:
#   tools/shots.sh             every shot group
#   tools/shots.sh readme ...  only the groups named
#
# A shot group is one driver script, tests/scripts/shots/GROUP.txt, whose
# `shot FILE.png` commands write into docs/shots/ (the run's working
# folder). Each run starts on a fresh data folder, so on the first-run
# language panel. Two optional lines at the top of a group:
#   # options: --level 1-1     more options for triword
#   # each language            run it once per language, with {language}
#                              in the script replaced by English,
#                              TraditionalChinese and SimplifiedChinese
#                              (the language panel's buttons bear those
#                              names; use it in the shots' names too)
# Adding shots: write a new group; nothing here needs to change.
#
# With TRIWORD set to a built game, that game is used and nothing is built;
# TRIWORD_SHOTS_DIR puts the shots elsewhere (CTest runs every group so).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

groups_dir="$TRIWORD_ROOT/tests/scripts/shots"
shots_dir="${TRIWORD_SHOTS_DIR:-$TRIWORD_ROOT/docs/shots}"
languages=(English TraditionalChinese SimplifiedChinese)

if [ -n "${TRIWORD:-}" ]; then
    triword=$(realpath "$TRIWORD")  # the runs start in the shots' folder
else
    triword_setup >&2
    cmake --build "$TRIWORD_BUILD" --target triword -j8 >&2
    triword="$TRIWORD_BUILD/triword"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/triword-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots_dir"

# run_group GROUP_FILE LANGUAGE: one run of the group (LANGUAGE "" for a
# group that is not run per language).
run_group() {
    local file=$1 language=$2 group options=() script
    group=$(basename "$file" .txt)
    script="$work/$group${language:+-$language}.txt"
    sed "s/{language}/$language/g" "$file" >"$script"
    local line
    line=$(grep -m1 '^# options:' "$file" || true)
    [ -z "$line" ] || read -ra options <<<"${line#\# options:}"
    if ! (cd "$shots_dir" && "$triword" --headless --data "$work/data-${script##*/}" --script "$script" \
        "${options[@]}" >/dev/null 2>"$script.log"); then
        echo "shots: $group${language:+ ($language)} failed:" >&2
        grep -v '^\[info\]' "$script.log" | tail -n 20 >&2
        return 1
    fi
    echo "shots: $group${language:+ ($language)}: $(grep -c '^shot ' "$script") shots" >&2
}

if [ $# -gt 0 ]; then
    files=()
    for group in "$@"; do
        [[ $group =~ ^[A-Za-z0-9_-]+$ ]] || { echo "shots: a group is named by letters, digits, _ and -: $group" >&2; exit 2; }
        [ -f "$groups_dir/$group.txt" ] || { echo "shots: no group $group in $groups_dir" >&2; exit 2; }
        files+=("$groups_dir/$group.txt")
    done
else
    files=("$groups_dir"/*.txt)
fi

for file in "${files[@]}"; do
    if grep -qx '# each language' "$file"; then
        for language in "${languages[@]}"; do run_group "$file" "$language"; done
    else
        run_group "$file" ""
    fi
done
