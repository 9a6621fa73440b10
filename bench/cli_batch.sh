#!/usr/bin/env bash
# Whole batches through the built program, timed by /usr/bin/time -v: the time per puzzle of
# `random --count 2000` on one thread and on two, and the peak memory of a batch of 1,000 and
# of 100,000 puzzles. The two sides of each comparison run in turn, so that a change in the
# machine's load falls on both; each figure is the median of its runs.
#
#   bench/cli_batch.sh [build folder (build)] [runs of each (3)]
set -euo pipefail

build=${1:-build}
runs=${2:-3}
program=$build/safe-puzzle
[ -x "$program" ] || { echo "no program at $program: build it first (make run)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT

# measure <arguments...>: prints the wall-clock seconds and the peak RSS in KiB of one run.
measure() {
  /usr/bin/time -v "$program" "$@" >/dev/null 2>"$report"
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, part, ":"); seconds = 0
                               for (i = 1; i <= n; i++) seconds = seconds * 60 + part[i] }
    /Maximum resident set size/ { rss = $2 }
    END { printf "%.3f %d\n", seconds, rss }' "$report"
}

median() { sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"

count=2000
one=() two=()
for _ in $(seq "$runs"); do
  one+=("$(measure random --count $count --seed 1 --jobs 1 --json | cut -d' ' -f1)")
  two+=("$(measure random --count $count --seed 1 --jobs 2 --json | cut -d' ' -f1)")
done
one_median=$(printf '%s\n' "${one[@]}" | median)
two_median=$(printf '%s\n' "${two[@]}" | median)
awk -v c=$count -v a="$one_median" -v b="$two_median" -v ra="${one[*]}" -v rb="${two[*]}" 'BEGIN {
  printf "random --count %d, --jobs 1: %.3f ms per puzzle (runs: %s s)\n", c, a * 1000 / c, ra
  printf "random --count %d, --jobs 2: %.3f ms per puzzle (runs: %s s)\n", c, b * 1000 / c, rb
  printf "throughput, --jobs 2 over --jobs 1: %.2f times\n", a / b }'

small=() large=()
for _ in $(seq "$runs"); do
  small+=("$(measure random --count 1000 --seed 1 --jobs 2 --json | cut -d' ' -f2)")
  large+=("$(measure random --count 100000 --seed 1 --jobs 2 --json | cut -d' ' -f2)")
done
small_median=$(printf '%s\n' "${small[@]}" | median)
large_median=$(printf '%s\n' "${large[@]}" | median)
awk -v a="$small_median" -v b="$large_median" -v ra="${small[*]}" -v rb="${large[*]}" 'BEGIN {
  printf "peak RSS, --count 1000:   %d KiB (runs: %s)\n", a, ra
  printf "peak RSS, --count 100000: %d KiB (runs: %s)\n", b, rb
  printf "peak RSS, 100,000 over 1,000 puzzles: %.3f\n", b / a }'

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
