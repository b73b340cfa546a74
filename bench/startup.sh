#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the first painted window and peak memory: Tonavik beside an empty Qt window,
# alternately, on one private X server. Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
BUILD=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
RUNS=${2:-15}
WORK=$(mktemp -d)
Xvfb :93 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
export DISPLAY=:93
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# No sound device: the greeting returns at once and plays no part in the figures.
export HOME=$WORK XDG_RUNTIME_DIR=$WORK
printf 'pcm.!default { type hw; card 99 }\nctl.!default { type hw; card 99 }\n' > "$WORK/.asoundrc"

measure() { # program -> "milliseconds peak_kB"
    local start out
    start=$(date +%s%N)
    out=$("$1" 2>/dev/null)
    local painted peak
    painted=$(awk '/painted_ns/{print $2}' <<< "$out")
    peak=$(awk '/peak_kb/{print $2}' <<< "$out")
    echo "$(( (painted - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# The empty window is the yardstick; the same window with Tonavik's kinds of control, text and
# the sound device shows what of the difference no program with those could avoid.
PROGRAMS=(bare_window bare_sound_window bare_tonavik)
for program in "${PROGRAMS[@]}"; do
    : > "$WORK/$program"
    measure "$BUILD/bench/$program" >/dev/null # warm the caches once
done
for _ in $(seq "$RUNS"); do
    for program in "${PROGRAMS[@]}"; do measure "$BUILD/bench/$program" >> "$WORK/$program"; done
done
for program in "${PROGRAMS[@]}"; do
    cut -d' ' -f1 "$WORK/$program" | median > "$WORK/$program.ms"
    cut -d' ' -f2 "$WORK/$program" | median > "$WORK/$program.kb"
done
for program in "${PROGRAMS[@]}"; do
    awk -v name="$program" -v t1="$(cat "$WORK/bare_window.ms")" -v t2="$(cat "$WORK/$program.ms")" \
        -v m1="$(cat "$WORK/bare_window.kb")" -v m2="$(cat "$WORK/$program.kb")" \
        'BEGIN {printf "%-18s start-up %6.1f ms (%.2f)   peak memory %6d kB (%.2f)\n", name, t2, t2/t1, m2, m2/m1}'
done
echo "medians of $RUNS runs; in brackets the ratio to the empty window"
