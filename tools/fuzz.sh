#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang, AddressSanitizer and UBSan in
# build-fuzz/ and runs each for a fixed time, seeded from the shipped
# content (and the project's own records and driver scripts):
#   tools/fuzz.sh [SECONDS [FUZZER...]]     default: 20 seconds, every fuzzer
# A crash, a leak, undefined behaviour, a hang or a failed property ends
# that fuzzer with its input kept in build-fuzz/findings/, and the script
# fails. Inputs that reach new code gather in build-fuzz/corpus/<fuzzer>/
# and seed the next run. docs/fuzzing.md tells the longer run by hand.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build="$TRIWORD_ROOT/build-fuzz"
seconds=${1:-20}
shift || true
fuzzers=("$@")
(( ${#fuzzers[@]} )) || fuzzers=(tables record tree terms driver)

# clang and its sanitizer and libFuzzer runtimes, beside the game's packages.
TRIWORD_PACKAGES+=(clang libclang-rt-14-dev)
triword_install_packages
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$TRIWORD_ROOT" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIWORD_TESTS=OFF -DTRIWORD_FUZZ=ON
cmake --build "$build" -j"${TRIWORD_JOBS:-$(nproc)}" --target triword_fuzzers

content=$TRIWORD_ROOT/content
seeds_tables=("$content/Data")
seeds_record=("$TRIWORD_ROOT/fuzz/seeds/record")
seeds_tree=("$content/Templates" "$content/Scenes")
seeds_terms=("$content/Localization")
seeds_driver=("$TRIWORD_ROOT/fuzz/seeds/driver" "$TRIWORD_ROOT/tests/scripts")

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$TRIWORD_ROOT/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"
mkdir -p "$build/findings"
failed=()
for name in "${fuzzers[@]}"; do
  seeds="seeds_$name[@]"
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$corpus" "${!seeds}" \
      >"$build/fuzz-$name.log" 2>&1; then
    tail -n 40 "$build/fuzz-$name.log"
    failed+=("$name")
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-$name.log" | sed "s/^/fuzz: $name: /"
done
if (( ${#failed[@]} )); then
  echo "fuzz: findings in ${failed[*]} (inputs in $build/findings/)"
  exit 1
fi
echo "fuzz: ${#fuzzers[@]} passed, 0 failed"
