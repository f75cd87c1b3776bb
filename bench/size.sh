#!/usr/bin/env bash
# What a player gets, in bytes: the game's executable from the Release
# build (build-release/, as CI builds it), stripped of its symbols, the
# content folder and the sounds the build makes. The font is the system's
# (found through fontconfig), so it is not counted.
#   bench/size.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/setup.sh"
build="$TRIWORD_ROOT/build-release"

triword_install_packages
triword_configure_folder "$build" -DCMAKE_BUILD_TYPE=Release -DTRIWORD_WERROR=ON -DTRIWORD_TESTS=ON >/dev/null
cmake --build "$build" --target triword >/dev/null  # the sounds come with it
strip -o "$build/triword.stripped" "$build/triword"

# Bytes of the files under (or at) each path.
bytes() { find "$@" -type f -printf '%s\n' | awk '{ sum += $1 } END { printf "%d\n", sum }'; }

executable=$(bytes "$build/triword.stripped")
content=$(bytes "$TRIWORD_ROOT/content")
sounds=$(bytes "$build/sounds/Audio" -name '*.ogg')  # not the WAVs an older build left
total=$((executable + content + sounds))
printf '%-34s %10s\n' "executable (Release, stripped)" "$executable" "content/" "$content" \
  "sounds (Ogg Vorbis)" "$sounds"
awk -v t="$total" 'BEGIN { printf "%-34s %10d  (%.2f MB, %.2f MiB)\n", "the whole game", t, t / 1e6, t / 1048576 }'
