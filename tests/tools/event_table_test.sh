#!/usr/bin/env bash
# The table "Which level uses which event class" in docs/content.md names
# every component class of the events, boards and scripted levels, so that
# a class added to the game is either placed in a level or said to be used
# nowhere yet.
#   event_table_test.sh ROOT
set -euo pipefail
root=$1
table=$(awk '/^## Which level uses which event class/{on=1; next} on && /^## /{exit} on' "$root/docs/content.md")
[ -n "$table" ] || { echo "docs/content.md has no section \"Which level uses which event class\"" >&2; exit 1; }
missing=0
for class in $(grep -rhoE 'TW_COMPONENT\([A-Za-z0-9_]+' "$root"/src/events "$root"/src/puzzles "$root"/src/levels |
               sed 's/TW_COMPONENT(//' | sort -u) GameEnd StoryEnd; do
    grep -qF "\`$class\`" <<<"$table" || { echo "docs/content.md: the event table does not name \`$class\`" >&2; missing=1; }
done
exit $missing
