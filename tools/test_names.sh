#!/usr/bin/env bash
# The names CTest gives the tests of a build folder. `ctest -R NAME` picks a
# test by its name, so a name must say what the case is and be the same on
# every build: never the bytes or the address of a parameter, never a bare
# index that shifts when a case is added.
#   tools/test_names.sh check BUILD           fails on a name that breaks the rule
#   tools/test_names.sh compare BUILD OTHER   fails when the two list other tests
set -euo pipefail

list_names() {
  local listing
  listing="$(ctest --test-dir "$1" -N)"
  sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing" | LC_ALL=C sort
}

# Prints why NAME breaks the rule, or nothing.
name_fault() {
  local name="$1"
  if [[ "$name" == *"byte object"* ]]; then echo "the bytes of a parameter"
  elif [[ "$name" == *0x* ]]; then echo "an address"
  elif [[ "$name" =~ /[0-9]+(\.|/|$) ]]; then echo "a bare index"
  elif [[ ! "$name" =~ ^[A-Za-z0-9_./]+$ ]]; then echo "characters other than letters, digits, _ . /"
  fi
}

check_names() {
  local names name fault faults=0
  names="$(list_names "$1")"
  if [[ -z "$names" ]]; then
    echo "test_names: $1 lists no tests" >&2
    return 1
  fi
  while IFS= read -r name; do
    fault="$(name_fault "$name")"
    if [[ -n "$fault" ]]; then
      echo "test_names: \"$name\" holds $fault; give its case a name" >&2
      faults=$((faults + 1))
    fi
  done <<<"$names"
  (( faults == 0 ))
}

compare_names() {
  local a b
  a="$(list_names "$1")"
  b="$(list_names "$2")"
  if [[ "$a" != "$b" ]]; then
    echo "test_names: $1 and $2 list other tests:" >&2
    diff <(echo "$a") <(echo "$b") >&2 || true
    return 1
  fi
}

case "${1:-}" in
  check) check_names "$2" ;;
  compare) compare_names "$2" "$3" ;;
  *)
    echo "usage: tools/test_names.sh check BUILD, or compare BUILD OTHER" >&2
    exit 2
    ;;
esac
