#!/usr/bin/env bash
# The include-direction check, on one planted include at a time in a tiny
# tree: each case is "file|include line|pass or fail".
#   tests/tools/check_includes_test.sh CHECKER
set -uo pipefail
checker="$1"
cases=(
  'src/platform/core/a.cpp|#include "engine/GameSystem.h"|fail'
  'src/platform/ui/a.h|#include <SDL.h>|fail'
  'src/platform/io/a.cpp|#include "platform/backends/sdl/sdl_text.h"|fail'
  'src/platform/text/a.cpp|#include "platform/core/node.h"|pass'
  'src/data/a.cpp|#include "frontend/PopMessage.h"|fail'
  'src/frontend/a.cpp|#include "engine/GameSystem.h"|fail'
  'src/engine/a.cpp|#include "frontend/PopMessage.h"|pass'
  'src/levels/a.cpp|#include "events/Password_Base.h"|pass'
  'src/check/a.cpp|#include "levels/Any.h"|pass'
  'src/frontend/a.cpp|#include "platform/backends/sdl/sdl_text.h"|fail'
  'src/engine/a.cpp|#include <SDL.h>|fail'
  'src/main.cpp|#include "platform/backends/sdl/window_app.h"|pass'
  'src/platform/backends/headless/a.cpp|#include "platform/backends/sdl/png_file.h"|pass'
  'src/platform/backends/sdl/a.cpp|#include "platform/backends/headless/driver.h"|fail'
  'src/platform/backends/sdl/a.cpp|#include <SDL.h>|pass'
  'tests/platform/core/a_test.cpp|#include "data/PlayerData.h"|fail'
  'tests/platform/core/a_test.cpp|#include "support/temp_dir.h"|pass'
  'tests/platform/backends/sdl/a_test.cpp|#include "data/PlayerData.h"|pass'
  'tests/engine/a_test.cpp|#include "platform/backends/headless/driver.h"|pass'
)
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  tree="$(mktemp -d)"
  mkdir -p "$tree/src" "$tree/tests" "$tree/$(dirname "$file")"
  printf '%s\n' "$include" >"$tree/$file"
  output="$("$checker" "$tree")"
  code=$?
  rm -rf "$tree"
  if [[ "$expected" == pass && $code -ne 0 ]]; then
    echo "FAIL: $file with $include was refused: $output"; failures=$((failures + 1))
  elif [[ "$expected" == fail && ( $code -eq 0 || "$output" != "$file:1: "* ) ]]; then
    echo "FAIL: $file with $include was let through or not named (got: $output)"; failures=$((failures + 1))
  fi
done
echo "${#cases[@]} cases, $failures failed"
(( failures == 0 ))
