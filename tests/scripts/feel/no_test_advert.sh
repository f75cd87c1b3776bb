#!/usr/bin/env bash
# No "Test advert" without the development switch DevelopMenu.ADTest: the
# house advert on the way into level 1 is an ordinary one with the shipped
# settings, and also with a settings file that still holds the old switch
# "adverts.test" set on (such a file, or one that could not be read, once
# turned test adverts on).
#   no_test_advert.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

# check NAME CONTENT_DIR: the advert shown on the way in has no test term.
check() {
    local advert
    advert=$(play "$1" advert_tag.txt --content "$2")
    if grep -E 'Test advert|Ads_TestTag' <<<"$advert"; then fail "$1: the advert on the way into level 1 is a test advert"; fi
    grep -q '"term": "Ads_Tag"' <<<"$advert" || fail "$1: the advert has no ordinary tag:" "$advert"
}

check shipped "$content"

# The shipped content, but for a settings file with the old switch on.
old="$data/old-switch-content"
# A copy: links that lead out of the content folder are not followed.
rm -rf "$old"
cp -r "$content" "$old"
sed 's/^  "adverts": {$/  "adverts": {\n    "test": true,/' "$content/Settings/GameSettings.json" >"$old/Settings/GameSettings.json"
grep -q '"test": true' "$old/Settings/GameSettings.json" || fail "could not plant the old switch"
check old_switch "$old"
grep -q 'adverts.test: unknown key' "$data/old_switch.log" || fail "the old switch was not reported:" "$(cat "$data/old_switch.log")"

echo "the house advert into level 1 is tagged \"Advert\", with the shipped settings and with the old test switch on"
