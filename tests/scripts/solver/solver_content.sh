#!/usr/bin/env bash
# Puts the solver's fixture levels together with the game files they play
# on (the same list as tests/support/solver_fixture.cpp) in a folder:
#   solver_content.sh GAME_CONTENT FIXTURE_CONTENT OUT
set -euo pipefail
game="$1" fixture="$2" out="$3"
rm -rf "$out"
mkdir -p "$out"
cp -r "$fixture"/. "$out"/
for file in Scenes/GameScene.json Templates/Audio.json Templates/Game/Answer.json \
            Templates/Game/GameTipItem.json Templates/Game/Event/Public/GameEnd.json \
            Templates/PopMessage/PopMessageCanvas.json Data/GameData/GameData.txt \
            Templates/Game/Event/Public/LockPanel.json Templates/Game/Event/Public/Padlock.json \
            Localization/System.tsv Localization/Flow.tsv Localization/Locks.tsv; do
  mkdir -p "$out/$(dirname "$file")"
  cp "$game/$file" "$out/$file"
done
