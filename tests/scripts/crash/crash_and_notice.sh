#!/usr/bin/env bash
# The game crashes on the home screen, once in each language and of another
# signal each time: the process ends of that signal, and the data folder's
# crash/ holds one report naming the version, the signal, the scene and the
# last log lines. The next start tells of the report once, on standard
# error and in a box on the home screen (its shot goes to TRIWORD_SHOTS_DIR,
# else the data folder); the start after tells nothing.
#   crash_and_notice.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
shots=${TRIWORD_SHOTS_DIR:-$data}
rm -rf "$data"
mkdir -p "$data" "$shots"

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

# run SCRIPT FOLDER NAME=VALUE...: the script with {NAME} replaced, on the
# data folder FOLDER; the output in FOLDER.out and .err, the status in $status.
run() {
    local script=$1 folder=$2 edits=() pair
    shift 2
    for pair in "$@"; do edits+=(-e "s|{${pair%%=*}}|${pair#*=}|g"); done
    sed "${edits[@]}" "$here/$script" >"$folder.script"
    status=0
    "$triword" --headless --data "$folder" --script "$folder.script" >"$folder.out" 2>"$folder.err" || status=$?
}

check_report() {
    local report=$1 signal=$2
    local line
    for line in "version: [0-9]" "signal: SIG$signal (" "scene: HomeScene" "^  \[info\] MainPage Open$" "^backtrace"; do
        grep -q -- "$line" "$report" || fail "the report lacks \"$line\":" "$(cat "$report")"
    done
}

declare -A exit_status=([SEGV]=139 [ABRT]=134 [FPE]=136)
cases=("English SEGV" "TraditionalChinese ABRT" "SimplifiedChinese FPE")
for case in "${cases[@]}"; do
    read -r language signal <<<"$case"
    folder="$data/$language"
    run crash_on_home.txt "$folder" language="$language" signal="$signal"
    [ "$status" = "${exit_status[$signal]}" ] ||
        fail "the crash of SIG$signal ended with status $status:" "$(tail -n 5 "$folder.err")"
    reports=("$folder"/crash/crash-*.txt)
    [ ${#reports[@]} = 1 ] && [ -f "${reports[0]}" ] || fail "expected one report in $folder/crash:" "$(ls -la "$folder/crash" 2>&1)"
    check_report "${reports[0]}" "$signal"

    run start_after.txt "$folder" shot="$shots/crash_notice_$language.png"
    [ "$status" = 0 ] || fail "the start after the crash went otherwise:" "$(grep -v '^\[info\]' "$folder.err")"
    grep -qx "\[info\] an earlier run crashed; its report is ${reports[0]}" "$folder.err" ||
        fail "the start after the crash logged no notice of ${reports[0]}:" "$(grep -i crash "$folder.err")"
    grep -qF "$(basename "${reports[0]}")" "$folder.out" ||
        fail "the box on the home screen does not name the report:" "$(cat "$folder.out")"
done

folder="$data/English"
run start_after.txt "$folder" shot="$folder/no_box.png"
[ "$status" = 1 ] && grep -q "PopMessageCanvas.*\(no object\|hidden\)" "$folder.err" ||
    fail "the third start shows a box:" "$(cat "$folder.out")"
! grep -q "an earlier run crashed" "$folder.err" || fail "the third start told of the crash again:" "$(grep crash "$folder.err")"
echo "three crashes, three reports with scene and log lines, each told once"
