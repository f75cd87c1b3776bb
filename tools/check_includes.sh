#!/usr/bin/env bash
# Checks the include directions of the source tree (docs/engine.md):
#   - the engine layer's core (src/platform outside backends/) includes no
#     game folder, no backend and no SDL or fontconfig header;
#   - a backend includes the core and itself; the headless one also the SDL
#     one (it draws with its software renderer); only src/main.cpp and the
#     backends' own tests include a backend;
#   - each game folder includes the core, itself and the game folders before
#     it in GAME_ORDER, and no SDL header;
#   - the core's tests include the core and tests/support only.
# Prints one line "file:line: why" per wrong include; exits 1 if any.
#   tools/check_includes.sh [ROOT]     (ROOT: the checkout, by default this one)
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
GAME_ORDER=(data services frontend engine events puzzles levels solver check)
status=0

# Folder of the include path "a/b/c.h" as the rules see it.
include_area() {
  case "$1" in
    platform/backends/sdl/*) echo backend-sdl ;;
    platform/backends/headless/*) echo backend-headless ;;
    platform/*) echo core ;;
    support/*) echo support ;;
    *) echo "${1%%/*}" ;;
  esac
}

# The areas a file of `area` may include, space-separated.
allowed_for() {
  local area="$1" allowed="core" folder
  case "$area" in
    core|core-test) [[ "$area" == core-test ]] && allowed+=" support"; echo "$allowed"; return ;;
    backend-sdl) echo "core backend-sdl"; return ;;
    backend-headless) echo "core backend-sdl backend-headless"; return ;;
  esac
  for folder in "${GAME_ORDER[@]}"; do
    allowed+=" $folder"
    [[ "$folder" == "$area" ]] && break
  done
  echo "$allowed"
}

# The area of a source file, or nothing when its includes are free
# (main.cpp, the game's tests, benchmarks).
file_area() {
  local rel="${1#"$root"/}"
  case "$rel" in
    src/main.cpp) ;;
    src/platform/backends/sdl/*) echo backend-sdl ;;
    src/platform/backends/headless/*) echo backend-headless ;;
    src/platform/*) echo core ;;
    tests/platform/backends/*) ;;
    tests/platform/*) echo core-test ;;
    src/*) rel="${rel#src/}"; echo "${rel%%/*}" ;;
  esac
}

report() {
  echo "$1: $2"
  status=1
}

while IFS= read -r file; do
  area="$(file_area "$file")"
  [[ -z "$area" ]] && continue
  allowed=" $(allowed_for "$area") "
  while IFS=: read -r line text; do
    if [[ "$text" =~ ^#include\ \<(SDL|fontconfig) ]]; then
      [[ "$area" == backend-* ]] || report "${file#"$root"/}:$line" "only a backend includes ${text#\#include }"
      continue
    fi
    [[ "$text" =~ ^#include\ \"([^\"]+)\" ]] || continue
    path="${BASH_REMATCH[1]}"
    target="$(include_area "$path")"
    if [[ "$allowed" != *" $target "* ]]; then
      report "${file#"$root"/}:$line" "$area may not include \"$path\" ($target)"
    fi
  done < <(grep -n '^#include' "$file")
done < <(find "$root/src" "$root/tests" -name '*.h' -o -name '*.cpp' | sort)
exit "$status"
