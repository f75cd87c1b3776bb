#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan (a Debug build in
# build-sanitize/) and runs every test under them: a memory error, a leak or
# undefined behaviour fails the run.   tools/sanitize.sh [ctest options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build="$TRIWORD_ROOT/build-sanitize"

triword_install_packages
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$TRIWORD_ROOT" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DTRIWORD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$TRIWORD_ROOT/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"
# The solves of the shipped levels (every state of every level played on the
# live scene, each left and continued) take minutes even optimised; under the
# sanitizers they would take most of an hour. They run in the other builds;
# here the solver runs on its fixture levels.
shipped_level_solves='^(solver\.level_|check\.shipped_content$|check\.board_moves_verbose$|driver\.invisible_link$|ContentCheckTest\.ShippedContentHasNoProblems$)'
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E "$shipped_level_solves" "$@"
