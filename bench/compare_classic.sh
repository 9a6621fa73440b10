#!/usr/bin/env bash
# Seven digits and four people on two builds of the program, in one run: whole processes timed
# by /usr/bin/time (user + system seconds), the two builds in turn (A B A B ...), so that a
# change in the machine's load falls on both; prints each pair's ratio A/B and their median.
# Two workloads: `random --seed 1 --count 1500 --jobs 1` (graded puzzles) and the menu's
# random puzzle (choice 2, then Enter back to the menu) 1,500 times through standard input.
#
#   bench/compare_classic.sh PROGRAM_A PROGRAM_B [pairs (7)]
set -euo pipefail

program_a=${1:?program A}
program_b=${2:?program B}
pairs=${3:-7}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
menu_input=$(mktemp)
trap 'rm -f "$menu_input"' EXIT
for _ in $(seq 1500); do printf '2\n\n'; done >"$menu_input"
printf 'q\n' >>"$menu_input"

# seconds <program> <workload>: the processor seconds (user + system) of one run.
seconds() {
  local program=$1 workload=$2
  if [ "$workload" = random ]; then
    /usr/bin/time -f '%U %S' "$program" random --seed 1 --count 1500 --jobs 1 \
      2>&1 >/dev/null | awk 'END { print $1 + $2 }'
  else
    /usr/bin/time -f '%U %S' "$program" <"$menu_input" 2>&1 >/dev/null |
      awk 'END { print $1 + $2 }'
  fi
}

median() { sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
for workload in random menu; do
  seconds "$program_a" "$workload" >/dev/null  # warm-up of both
  seconds "$program_b" "$workload" >/dev/null
  ratios=()
  for _ in $(seq "$pairs"); do
    a=$(seconds "$program_a" "$workload")
    b=$(seconds "$program_b" "$workload")
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')
    ratios+=("$ratio")
    echo "$workload: A ${a}s B ${b}s A/B $ratio"
  done
  echo "$workload: median A/B over $pairs pairs: $(printf '%s\n' "${ratios[@]}" | median)"
done
