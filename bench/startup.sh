#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to a mapped, painted window and peak memory, for Tonavik and for an empty Qt
# window, measured side by side on one private X server. Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
BUILD=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
RUNS=${2:-10}
DISPLAY_NUMBER=:93
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT

Xvfb $DISPLAY_NUMBER -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=$DISPLAY_NUMBER
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# No sound device: the greeting returns at once and plays no part in the figures.
export HOME=$WORK
printf 'pcm.!default { type hw; card 99 }\nctl.!default { type hw; card 99 }\n' > "$WORK/.asoundrc"

measure() { # program, window title -> "milliseconds peak_kB"
    local start end pid
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null
    # Mapped is not painted: wait until the window's pixels are no longer the server's black.
    local id; id=$(xdotool search --onlyvisible --name "^$2\$" | head -1)
    until [ "$(xwd -id "$id" -silent | convert xwd:- -format '%[fx:mean>0.1]' info: 2>/dev/null)" = 1 ]; do :; done
    end=$(date +%s%N)
    sleep 1
    local peak; peak=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
    kill $pid; wait $pid 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for name in bare tonavik; do
    : > "$WORK/$name"
done
for _ in $(seq "$RUNS"); do
    measure "$BUILD/bench/bare_window" Bare >> "$WORK/bare"
    measure "$BUILD/tonavik" Tonavik >> "$WORK/tonavik"
done
for name in bare tonavik; do
    printf '%-8s start-up %5s ms   peak memory %6s kB\n' "$name" \
        "$(cut -d' ' -f1 "$WORK/$name" | median)" "$(cut -d' ' -f2 "$WORK/$name" | median)"
done
awk 'FNR==1{f++} {t[f]+=$1; m[f]+=$2} END {printf "ratio    start-up %.2f         peak memory %.2f\n", t[2]/t[1], m[2]/m[1]}' \
    "$WORK/bare" "$WORK/tonavik"
