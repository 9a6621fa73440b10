#!/usr/bin/env bash
# What grading costs a batch, in one run of one build: whole processes timed by /usr/bin/time
# (user + system seconds), in turn (A B A B ...), so that a change in the machine's load falls
# on both. A is `random --seed 1 --count 1500 --jobs 1`, which grades every puzzle it writes
# (then the same with --difficulty G for each grade); B is the menu's random puzzle (choice 2,
# then Enter back to the menu) 1,500 times through standard input, which grades none. Prints
# each pair's ratio A/B and their median.
#
#   bench/graded_batch.sh PROGRAM [pairs (5)]
set -euo pipefail

program=${1:?program}
pairs=${2:-5}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
menu_input=$(mktemp)
trap 'rm -f "$menu_input"' EXIT
for _ in $(seq 1500); do printf '2\n\n'; done >"$menu_input"
printf 'q\n' >>"$menu_input"

# seconds [random arguments...]: the processor seconds of one run; no arguments: the menu.
seconds() {
  if [ $# -gt 0 ]; then
    /usr/bin/time -f '%U %S' "$program" random --seed 1 --count 1500 --jobs 1 "$@" \
      2>&1 >/dev/null | awk 'END { print $1 + $2 }'
  else
    /usr/bin/time -f '%U %S' "$program" <"$menu_input" 2>&1 >/dev/null |
      awk 'END { print $1 + $2 }'
  fi
}

median() { sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
for batch in "" easy medium hard expert; do
  arguments=()
  [ -n "$batch" ] && arguments=(--difficulty "$batch")
  name="random${batch:+ --difficulty $batch}"
  seconds "${arguments[@]}" >/dev/null  # warm-up of both
  seconds >/dev/null
  ratios=()
  for _ in $(seq "$pairs"); do
    a=$(seconds "${arguments[@]}")
    b=$(seconds)
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
    echo "$name: ${a}s, menu ${b}s, ratio ${ratios[-1]}"
  done
  echo "$name: median ratio to the menu's puzzles over $pairs pairs: $(printf '%s\n' "${ratios[@]}" | median)"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
