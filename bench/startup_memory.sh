#!/usr/bin/env bash
# Start-up time and peak memory of the program beside two references, in one run, under a real
# X server: a window of the program's form made of plain Qt widgets (menu bar, tool bar, drawing
# area, table, text: the floor for a program of this form) and a bare Qt window of the same size.
# The three are launched alternately RUNS times (default 15); prints the medians.
# Usage: bash bench/startup_memory.sh [runs]     (builds a release build in build-bench/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=$root/build-bench
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" \
  --target startup_probe_program startup_probe_form startup_probe_bare zorbanil_resources >/dev/null

display=:77
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
out=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
unset QT_QPA_PLATFORM

probes=(program form bare)
measure() {  # appends "milliseconds KiB" for one launch of probe $1 to $2
  local start line
  start=$(date +%s%N)
  line=$("$build/startup_probe_$1")
  awk -v s="$start" '{ printf "%.2f %d\n", ($1 - s) / 1e6, $2 }' <<<"$line" >>"$2"
}

for p in "${probes[@]}"; do measure "$p" /dev/null; done  # warm the caches once for each
for _ in $(seq "$runs"); do
  for p in "${probes[@]}"; do measure "$p" "$out/$p.txt"; done
done

# quantile FILE COLUMN Q: the Q-quantile of a column, interpolated (0.5: the median).
quantile() { sort -g -k"$2","$2" "$1" | awk -v c="$2" -v q="$3" '{ v[NR] = $c } END { p = 1 + (NR - 1) * q; i = int(p); print v[i] + (p - i) * (v[i + 1] - v[i]) }'; }
declare -A ms kib spread
for p in "${probes[@]}"; do
  ms[$p]=$(quantile "$out/$p.txt" 1 0.5)
  kib[$p]=$(quantile "$out/$p.txt" 2 0.5)
  spread[$p]="$(quantile "$out/$p.txt" 1 0.25)-$(quantile "$out/$p.txt" 1 0.75)"
done
mib() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }

echo "runs: $runs each, alternating"
echo "start-up to first paint (median): program ${ms[program]} ms, same form ${ms[form]} ms, bare window ${ms[bare]} ms"
echo "  quartiles: program ${spread[program]} ms, same form ${spread[form]} ms, bare window ${spread[bare]} ms"
echo "  ratio program / same form: $(awk -v a="${ms[program]}" -v b="${ms[form]}" 'BEGIN { printf "%.3f", a / b }') (goal <= 1.05)"
echo "peak resident memory (median): program $(mib "${kib[program]}") MiB, same form $(mib "${kib[form]}") MiB, bare window $(mib "${kib[bare]}") MiB"
echo "  difference program - same form: $(mib "$(awk -v a="${kib[program]}" -v b="${kib[form]}" 'BEGIN { print a - b }')") MiB (goal <= 1.00)"
