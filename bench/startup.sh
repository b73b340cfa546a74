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

: > "$WORK/bare"
: > "$WORK/tonavik"
measure "$BUILD/bench/bare_window" >/dev/null # warm the caches once
measure "$BUILD/bench/bare_tonavik" >/dev/null
for _ in $(seq "$RUNS"); do
    measure "$BUILD/bench/bare_window" >> "$WORK/bare"
    measure "$BUILD/bench/bare_tonavik" >> "$WORK/tonavik"
done
for name in bare tonavik; do
    cut -d' ' -f1 "$WORK/$name" | median > "$WORK/$name.ms"
    cut -d' ' -f2 "$WORK/$name" | median > "$WORK/$name.kb"
    printf '%-8s start-up %5s ms   peak memory %6s kB\n' "$name" "$(cat "$WORK/$name.ms")" "$(cat "$WORK/$name.kb")"
done
awk -v t1="$(cat "$WORK/bare.ms")" -v t2="$(cat "$WORK/tonavik.ms")" \
    -v m1="$(cat "$WORK/bare.kb")" -v m2="$(cat "$WORK/tonavik.kb")" \
    'BEGIN {printf "ratio    start-up %.2f         peak memory %.2f   (medians of %d runs)\n", t2/t1, m2/m1, '"$RUNS"'}'
