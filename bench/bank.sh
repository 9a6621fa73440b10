#!/usr/bin/env bash
# A bank of 10,000 items through the built program, timed by /usr/bin/time -v: `bank --count
# 10000 --jobs 2` at seven digits and four people and at ten digits and seven people, with
# their wall-clock times, bytes written and peak memory, and the ratio of the two times. Ten
# digits take about half an hour on two threads; a smaller count for them scales the figure.
#
#   bench/bank.sh [build folder (build)] [items at ten digits (10000)]
set -euo pipefail

build=${1:-build}
ten_count=${2:-10000}
program=$build/safe-puzzle
[ -x "$program" ] || { echo "no program at $program: build it first (make run)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT

# measure <arguments...>: prints the wall-clock seconds, the bytes written and the peak RSS in
# KiB of one run.
measure() {
  local bytes
  bytes=$(/usr/bin/time -v "$program" "$@" 2>"$report" | wc -c)
  awk -F': ' -v bytes="$bytes" '
    /Elapsed \(wall clock\)/ { n = split($2, part, ":"); seconds = 0
                               for (i = 1; i <= n; i++) seconds = seconds * 60 + part[i] }
    /Maximum resident set size/ { rss = $2 }
    END { printf "%.2f %d %d\n", seconds, bytes, rss }' "$report"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
read -r seven_time seven_bytes seven_rss < <(measure bank --count 10000 --jobs 2 --seed 1)
read -r ten_time ten_bytes ten_rss < <(measure bank --count "$ten_count" --jobs 2 --seed 1 --digits 10)
awk -v st="$seven_time" -v sb="$seven_bytes" -v sr="$seven_rss" -v tt="$ten_time" \
    -v tb="$ten_bytes" -v tr="$ten_rss" -v tc="$ten_count" 'BEGIN {
  printf "bank --count 10000 --jobs 2, 7/4: %.2f s, %.0f MB, peak RSS %d KiB\n", st, sb / 1e6, sr
  printf "bank --count %d --jobs 2, 10/7: %.2f s, %.0f MB, peak RSS %d KiB\n", tc, tt, tb / 1e6, tr
  printf "time per item, 10/7 over 7/4: %.0f times\n", (tt / tc) / (st / 10000) }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
