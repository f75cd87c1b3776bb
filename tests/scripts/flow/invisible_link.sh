#!/usr/bin/env bash
# An outside link whose address hides a right-to-left override (it would
# read ".../txt.exe" to a person): --check names it, and the main page's
# social button refuses to open it, naming the character in the log.
#   invisible_link.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 data=$2 here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
content=$data/content
cp -r "$here/../../../content" "$content"
settings=$content/Settings/GameSettings.json
sed -i 's|"Social": "[^"]*"|"Social": "https://example.com/\\u202Eexe.txt"|' "$settings"
grep -qF '\u202Eexe.txt' "$settings"

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

checked=$("$triword" --check --content "$content" || true)
[ "$(printf '%s\n' "$checked" | head -n -1)" = "Settings/GameSettings.json: links.Social: the game refuses to open it: \
only http, https and mailto addresses without spaces, control or invisible characters are opened" ] ||
    fail "--check did not name the link alone:" "$checked"

log=$(printf '%s\n' "frames 2" "tap Canvas/LanguagePanel/Window/English" "tap Canvas/LanguagePanel/Window/StartButton" \
    "wait 3" "tap Canvas/Pages/MainPage/BottomBar/SocialButton" "quit" |
    "$triword" --headless --content "$content" --data "$data/record" --script - 2>&1 >/dev/null)
printf '%s\n' "$log" | grep -qF '[error] refused to open url https://example.com/<U+202E>exe.txt' ||
    fail "the social button did not refuse the address:" "$(printf '%s\n' "$log" | grep url)"
if printf '%s\n' "$log" | grep -q '^\[info\] open url'; then fail "an address was opened:" "$log"; fi
echo "a link with a right-to-left override: named by --check, refused by the social button"
