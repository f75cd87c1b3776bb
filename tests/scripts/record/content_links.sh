#!/usr/bin/env bash
# Resource paths stay inside the content folder: a term table that is a link
# leading out of the content folder is not read (the play button shows its
# key, and the refusal is logged), while a link to a table elsewhere inside
# the folder is read as any table.
#   content_links.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

rm -rf "$data"
mkdir -p "$data/Data"
printf '%s' '{"language":"English","isSelectLanguage":true,"isOldDataToNew":true}' > "$data/Data/PlayerData.json"
content=$data.content outside=$data.outside
rm -rf "$content" "$outside"
cp -r "$here/../../../content" "$content"
mkdir -p "$outside" "$content/Shared"
sed 's/^Home_Play\tPlay\t/Home_Play\tOutside\t/' "$content/Localization/Home.tsv" > "$outside/Home.tsv"
sed 's/^Home_Play\tPlay\t/Home_Play\tInside\t/' "$content/Localization/Home.tsv" > "$content/Shared/Home.tsv"
grep -q Outside "$outside/Home.tsv" && grep -q Inside "$content/Shared/Home.tsv" || fail "the tables were not made" ""
script=$(printf 'wait 3\ntext Canvas/Pages/MainPage/Menu/PlayButton\nquit\n')

ln -sf "$outside/Home.tsv" "$content/Localization/Home.tsv"
out=$(printf '%s\n' "$script" | "$triword" --headless --data "$data" --content "$content" --script - 2>"$data.log")
[ "$out" = Home_Play ] || fail "a table outside the content folder was read:" "$out"
grep -q 'content path "Localization/Home.tsv" refused: a link leads out of the content folder' "$data.log" ||
    fail "the refusal is not logged:" "$(grep '^\[error\]' "$data.log")"

ln -sf ../Shared/Home.tsv "$content/Localization/Home.tsv"
out=$(printf '%s\n' "$script" | "$triword" --headless --data "$data" --content "$content" --script - 2>"$data.log")
[ "$out" = Inside ] || fail "a link that stays inside was not followed:" "$out"
! grep -q refused "$data.log" || fail "a link inside was refused:" "$(grep refused "$data.log")"
rm -rf "$content" "$outside"
echo "a link out of the content folder was refused, a link inside it followed"
