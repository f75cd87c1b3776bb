#!/usr/bin/env bash
# A verb tapped while the verb slot is full answers: it shakes and the
# error sound plays (refused_verb.txt); the slot keeps its verb.
#   refused_verb.sh TRIWORD DATA_DIR
set -euo pipefail
source "$(dirname "$0")/common.bash"

english verb
refused verb refused_verb.txt --level 1-1
[ "$played" = Look ] || fail "the verb slot lost its verb:" "$played"
echo "level 1-1: Open tapped with Look in the verb slot shook ($shake) with the error sound"
