#!/usr/bin/env bash
# The whole process on a scripted session: ROUNDS guess sets typed through choice 1 from a file
# (each four guesses drawn around a code as a puzzle's are, from a fixed seed), then the quit
# word. For each program given it prints the best time per round over RUNS runs, the programs'
# runs interleaved, with the output to /dev/null and through a pipe, and the write system
# calls per round (when strace is installed); the last lines compare the first program with
# each other one.
#
#   bench/session_rounds.sh <safe-puzzle> [<another safe-puzzle> ...]
#   ROUNDS=3000 RUNS=7 SEED=20261215
set -euo pipefail

rounds=${ROUNDS:-3000}
runs=${RUNS:-7}
seed=${SEED:-20261215}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Guesses with seven different digits, exactly two in the code's place and not side by side.
awk -v rounds="$rounds" -v seed="$seed" '
function draw(out,   pool, i, j, t) {
  for (i = 0; i < 10; i++) pool[i] = i
  for (i = 0; i < 7; i++) {
    j = i + int(rand() * (10 - i)); t = pool[i]; pool[i] = pool[j]; pool[j] = t
    out[i] = pool[i]
  }
}
function fits(guess, code,   i, count, last) {
  count = 0; last = -2
  for (i = 0; i < 7; i++) {
    if (guess[i] != code[i]) continue
    if (i == last + 1) return 0
    count++; last = i
  }
  return count == 2
}
BEGIN {
  srand(seed)
  for (round = 0; round < rounds; round++) {
    draw(code)
    printf "1\n"
    for (n = 0; n < 4; n++) {
      do draw(guess); while (!fits(guess, code))
      for (i = 0; i < 7; i++) printf "%d", guess[i]
      printf "\n"
    }
    printf "\n"
  }
  printf "q\n"
}' > "$work/session.in"

# The best time of a program, in microseconds, over the runs made so far.
declare -A best
time_run() {  # time_run <key> <command...>
  local key=$1 start end micros
  shift
  start=$EPOCHREALTIME
  "$@"
  end=$EPOCHREALTIME
  micros=$((10#${end/./} - 10#${start/./}))
  if [ -z "${best[$key]:-}" ] || [ "$micros" -lt "${best[$key]}" ]; then
    best[$key]=$micros
  fi
}
to_null() { "$1" < "$work/session.in" > /dev/null; }
to_pipe() { "$1" < "$work/session.in" | cat > /dev/null; }

for ((run = 0; run < runs; run++)); do
  for index in $(seq 1 $#); do
    time_run "null $index" to_null "${!index}"
    time_run "pipe $index" to_pipe "${!index}"
  done
done

per_round() { awk -v micros="$1" -v rounds="$rounds" 'BEGIN { printf "%.2f", micros / rounds }'; }
echo "best of $runs runs of $rounds rounds; time per round in µs with the output to /dev/null and"
echo "through a pipe; write system calls per round"
for index in $(seq 1 $#); do
  writes="n/a (no strace)"
  if command -v strace > /dev/null; then
    strace -f -c -e trace=write -o "$work/strace" "${!index}" < "$work/session.in" > /dev/null
    calls=$(awk '$NF == "write" { print $4 }' "$work/strace")
    writes=$(awk -v calls="${calls:-0}" -v rounds="$rounds" 'BEGIN { printf "%.3f", calls / rounds }')
  fi
  printf '%d %s: %s µs, %s µs, %s writes\n' "$index" "${!index}" \
    "$(per_round "${best[null $index]}")" "$(per_round "${best[pipe $index]}")" "$writes"
done
for index in $(seq 2 $#); do
  awk -v null1="${best[null 1]}" -v pipe1="${best[pipe 1]}" -v null="${best[null $index]}" \
    -v pipe="${best[pipe $index]}" -v n="$index" 'BEGIN {
      printf "1 over %d: %.2f times the time to /dev/null, %.2f through a pipe\n", n,
        null1 / null, pipe1 / pipe }'
done
