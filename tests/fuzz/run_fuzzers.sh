#!/usr/bin/env bash
# Runs each libFuzzer target for a while, starting from a copy of its committed corpus, and
# prints what it reached. Any finding fails the run and leaves its input in the work folder.
#
#   run_fuzzers.sh <fuzz build dir> [seconds per target]
set -euo pipefail
build=$1
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
status=0
for target in input session score; do
  mkdir -p "$work/$target"
  cp "$source_dir/corpus/$target/"* "$work/$target/"
  echo "== fuzzing $target for ${seconds}s"
  if ! (cd "$work" && "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work/$target" >"$work/$target.log" 2>&1); then
    echo "fuzz target $target found a fault; its log and input are in $work" >&2
    tail -40 "$work/$target.log" >&2
    status=1
    continue
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$target.log" || tail -3 "$work/$target.log"
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$work/$target.log" || true
done
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
