#!/usr/bin/env bash
# .ci/run against a fake make that fails the targets it is told to and a fake package
# installer: every stage runs whatever fails before it, the run ends naming the failed stages,
# and its status says whether any failed.
#
#   ci_run_test.sh <.ci/run>
set -euo pipefail
run=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cat >"$work/make" <<'FAKE'
#!/bin/bash
echo "$1" >>"$CALLS"
for target in $FAILING; do [ "$1" = "$target" ] && exit 2; done
exit 0
FAKE
cat >"$work/need" <<'FAKE'
#!/bin/bash
exit "$NEED_STATUS"
FAKE
chmod +x "$work/make" "$work/need"
every_target="test test-huge-lines format-check tidy test-sanitize test-tsan fuzz memcheck
check-packages bench-check"

# run_case <name> <failing targets> <need status> <expected status> <expected targets run>
#          <expected part of the output>
run_case() {
  local name=$1 failing=$2 need_status=$3 expected_status=$4 expected_calls=$5 expected_end=$6
  local status=0 output calls
  : >"$work/calls"
  output=$(CALLS="$work/calls" FAILING="$failing" NEED_STATUS=$need_status \
    SAFE_PUZZLE_CI_MAKE="$work/make" SAFE_PUZZLE_CI_NEED="$work/need" "$run" 2>&1) || status=$?
  calls=$(tr '\n' ' ' <"$work/calls")
  if [ "$status" != "$expected_status" ]; then
    echo "$name: status $status, expected $expected_status"$'\n'"$output"
    failures=$((failures + 1))
  elif [ "$calls" != "$(echo $expected_calls) " ] && [ -n "$expected_calls" ]; then
    echo "$name: ran [$calls], expected [$expected_calls]"
    failures=$((failures + 1))
  elif [ -z "$expected_calls" ] && [ -n "$calls" ]; then
    echo "$name: ran [$calls], expected nothing"
    failures=$((failures + 1))
  elif [[ "$output" != *"$expected_end"* ]]; then
    echo "$name: the output does not hold"$'\n'"$expected_end"$'\n'"but is"$'\n'"$output"
    failures=$((failures + 1))
  fi
}

run_case all_pass "" 0 0 "$every_target" "== CI: every stage passed ("
run_case first_and_middle_fail "test tidy" 0 1 "$every_target" "2 of the stages:
   every test, native and Windows under Wine, and the web page
   clang-tidy"
run_case last_fails "bench-check" 0 1 "$every_target" "1 of the stages:
   the benchmark's check of the solver against the oracle"
run_case no_packages "" 2 1 "" "== CI: FAILED: installing the packages"

if ((failures > 0)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every case passed"
