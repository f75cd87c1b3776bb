#!/usr/bin/env bash
# Escape over an open event's panel closes the panel, as its close button
# does, and the level stays (escape_event.txt, the padlock tried alone).
#   escape_event.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english event
out=$(play event escape_event.txt --level 1-1 --event Templates/Game/Event/Public/Padlock)
[ "$(grep -cx Padlock <<<"$out")" = 1 ] || fail "the panel was not open once and then closed:" "$out"
[ "$(sed -n '/^Padlock$/,$p' <<<"$out" | tail -n 1)" = GameScene ] || fail "Escape left the level:" "$out"
echo "level 1-1: Escape closed the padlock's panel and the level stayed"
