#!/usr/bin/env bash
# A card that one reply takes and a later reply gives again (and a card that
# one reply takes and gives back) is held when the level is continued: fixture
# level 1-9 is played, left through the menu button and continued in a second
# run of the game; the continued level shows the same cards, and the key can
# still be dropped. The content folder is the level fixture with the game's
# scenes, templates and settings, and the game's terms but for those the
# fixture has.
#   continue_card_given_again.sh TRIWORD DATA_DIR
set -euo pipefail
triword=$1 work=$2 here=$(dirname "$0")
root=$(cd "$here/../../.." && pwd)
rm -rf "$work"
content=$work/content data=$work/data
mkdir -p "$content"
cp -R "$root/tests/fixtures/level/content/." "$content"
cp -R "$root/content/Scenes" "$root/content/Templates" "$root/content/Settings" "$root/content/Images" "$content"
fixture_keys=$(cut -f1 "$content"/Localization/*.tsv | sort -u)
for terms in "$root"/content/Localization/*.tsv; do
    case $(basename "$terms") in Level_*) continue ;; esac
    awk -F'\t' 'NR == FNR { known[$1] = 1; next } FNR == 1 || !($1 in known)' \
        <(printf '%s\n' "$fixture_keys") "$terms" > "$content/Localization/$(basename "$terms")"
done

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

played=$("$triword" --headless --content "$content" --data "$data" --level 1-9 --script "$here/play_level_1_9.txt")
cards_played=$(printf '%s\n' "$played" | sed '$d')
expected=$(printf '%s\n' Look Drop Open I Well Door Coin Key)
[ "$cards_played" = "$expected" ] || fail "the cards when leaving were not as expected:" "$played"
[ "$(printf '%s\n' "$played" | tail -n 1)" = HomeScene ] || fail "the menu button did not lead home:" "$played"

continued=$("$triword" --headless --content "$content" --data "$data" --level 1-9 --continue \
    --script "$here/continue_level_1_9.txt") || fail "the continued level went otherwise:" "$continued"
after_drop=$(printf '%s\n' "$cards_played" | grep -vx Key)
[ "$continued" = "$(printf '%s\n' "$cards_played" "$after_drop")" ] ||
    fail "cards when leaving: $(echo $cards_played); after continuing, then after dropping the key:" "$continued"
echo "level 1-9 continued with the key that was taken and given again, and the key was used"
