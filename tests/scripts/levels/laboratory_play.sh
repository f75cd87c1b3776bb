#!/usr/bin/env bash
# The laboratory (level 1-4) played from its start text to its end screen
# in English, by taps on the cards, the diary's page buttons and the Morse
# key (play_level_1_4.txt, which checks the machine's refusal of a third
# potion, both blends and the key's reply on the way); the diary opens on
# its title page and pages to its last, whose next button has gone; the
# end screen shows and has cleared the level's save. The darkroom's end
# screen leads into the laboratory (darkroom_end_to_laboratory.txt).
#   laboratory_play.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english laboratory
end_screen laboratory 4 play_level_1_4.txt
grep -qx "Notes on" <<<"$out" || fail "the diary did not open on its title page:" "$out"
grep -qx "The rest is torn out." <<<"$out" || fail "the diary did not page to its last page:" "$out"
pages_buttons=$(sed -n '/^SheetShadow$/,/^Title$/p' <<<"$out")
grep -qx Previous <<<"$pages_buttons" && ! grep -qx Next <<<"$pages_buttons" ||
    fail "on the last page only the previous button should show:" "$pages_buttons"
end_screen_leads_on darkroom 3 darkroom_end_to_laboratory.txt
echo "level 1-4 played to its end screen; the darkroom's end screen leads into it"
