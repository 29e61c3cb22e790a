#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a bare Qt 6 window, in one run, under a
# real X server: each launched alternately RUNS times (default 15); prints the medians.
# Usage: bash bench/startup_memory.sh [runs]     (builds a release build in build-bench/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=$root/build-bench
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_probe_program startup_probe_bare zorbanil_resources >/dev/null

display=:77
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
unset QT_QPA_PLATFORM

measure() {  # prints "milliseconds KiB" for one launch
  local start out
  start=$(date +%s%N)
  out=$("$build/$1")
  awk -v s="$start" '{ printf "%.2f %d\n", ($1 - s) / 1e6, $2 }' <<<"$out"
}

: >/tmp/startup_program.txt
: >/tmp/startup_bare.txt
measure startup_probe_bare >/dev/null  # warm the caches once for both
measure startup_probe_program >/dev/null
for _ in $(seq "$runs"); do
  measure startup_probe_bare >>/tmp/startup_bare.txt
  measure startup_probe_program >>/tmp/startup_program.txt
done

median() { sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pt=$(median /tmp/startup_program.txt 1); bt=$(median /tmp/startup_bare.txt 1)
pm=$(median /tmp/startup_program.txt 2); bm=$(median /tmp/startup_bare.txt 2)
echo "runs: $runs each"
echo "start-up to first paint (median): program ${pt} ms, bare window ${bt} ms, ratio $(awk -v a="$pt" -v b="$bt" 'BEGIN { printf "%.2f", a / b }') (goal <= 1.25)"
echo "peak resident memory (median):    program $((pm / 1024)) MB, bare window $((bm / 1024)) MB, difference $(((pm - bm) / 1024)) MB (goal <= 25 MB)"
