#!/usr/bin/env bash
# What a still page costs: the CPU time of the game's window on its home
# page, nothing touched, beside a bare SDL program that opens the same
# window and only waits for events (bench/bare_sdl_waiter.c). Both run
# under a virtual X server (Xvfb) and are measured from /proc over the same
# span, after they have settled.
#   bench/idle.sh [SECONDS]        (default 60)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/setup.sh"
seconds=${1:-60}
settle=6  # the logo and the home page's opening are over by 2 s
work="$TRIWORD_BUILD/bench-idle"

triword_setup >/dev/null
triword_install xvfb
cmake --build "$TRIWORD_BUILD" --target triword >/dev/null
mkdir -p "$work"
# shellcheck disable=SC2046  # pkg-config's flags are words
cc -O2 -o "$work/bare_sdl_waiter" "$TRIWORD_ROOT/bench/bare_sdl_waiter.c" $(pkg-config --cflags --libs sdl2)

# A record whose language is chosen, so that a start goes straight home.
rm -rf "$work/data"
home=$(printf '%s\n' 'frames 2' 'tap Canvas/LanguagePanel/Window/English' \
  'tap Canvas/LanguagePanel/Window/StartButton' 'wait 2' scene quit |
  "$TRIWORD_BUILD/triword" --headless --data "$work/data" --script - 2>/dev/null)
[[ "$home" == HomeScene ]] || { echo "idle: the first start did not reach the home page ($home)" >&2; exit 1; }

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "idle: Xvfb did not start (see $work/xvfb.log)" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# Nanoseconds on a CPU of every thread of process $1.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'; }

# Runs "$@" for settle + seconds; prints its share of a core over the last
# $seconds and the milliseconds behind it.
share_of_core() {
  "$@" >"$work/run.log" 2>&1 &
  local pid=$! before after
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "idle: $1 ended early (see $work/run.log)" >&2; exit 1; }
  before=$(cpu_ns "$pid")
  sleep "$seconds"
  after=$(cpu_ns "$pid")
  kill "$pid"
  wait "$pid" || true
  awk -v ns=$((after - before)) -v s="$seconds" \
    'BEGIN { printf "%6.3f %% of a core (%.1f ms of CPU)\n", 100 * ns / 1e9 / s, ns / 1e6 }'
}

echo "idle for $seconds s under Xvfb, after $settle s to settle:"
echo "  bare SDL waiter:    $(share_of_core "$work/bare_sdl_waiter")"
echo "  triword, home page: $(share_of_core "$TRIWORD_BUILD/triword" --data "$work/data")"
