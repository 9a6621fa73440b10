#!/usr/bin/env bash
# scripts/need against fakes of dpkg-query, apt-get, sudo and id, on a PATH that holds nothing
# else: each case says which packages are installed, which fakes exist and the user's id, and
# checks the status, the calls the fakes saw and what was printed.
#
#   need_test.sh <scripts/need>
set -euo pipefail
need=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# fake <name> <body>: a fake command in the case's bin folder
fake() {
  printf '#!/bin/bash\n%s\n' "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}

# run_case <name> <installed packages> <fakes> <uid> <apt status> <arguments> <expected status>
#          <expected calls> <expected output, a substring of stdout and stderr together>
run_case() {
  local name=$1 installed=$2 fakes=$3 uid=$4 apt_status=$5 arguments=$6 expected_status=$7
  local expected_calls=$8 expected_output=$9 status=0 calls output command
  bin="$work/$name/bin"
  mkdir -p "$bin"
  : >"$work/$name/calls"
  ln -s "$(command -v env)" "$bin/env"
  fake dpkg-query "for package in $installed; do
  [ \"\${@: -1}\" = \"\$package\" ] && { echo -n 'install ok installed'; exit 0; }
done
echo \"dpkg-query: no packages found matching \${@: -1}\" >&2; exit 1"
  fake id "echo $uid"
  for command in $fakes; do
    case $command in
      apt-get) fake apt-get "echo \"apt-get \$*\" >>'$work/$name/calls'; exit $apt_status" ;;
      sudo) fake sudo "echo \"sudo \$*\" >>'$work/$name/calls'; exec \"\$@\"" ;;
      *) fake "$command" "exit 0" ;;
    esac
  done
  # shellcheck disable=SC2086 # the arguments are words
  output=$(PATH="$bin" "$BASH" "$need" $arguments 2>&1) || status=$?
  calls=$(<"$work/$name/calls")
  if [ "$status" != "$expected_status" ] || [ "$calls" != "$expected_calls" ] ||
     [[ $output != *"$expected_output"* ]]; then
    failures=$((failures + 1))
    printf 'FAILED %s\n  status %s, expected %s\n  calls:\n%s\n  expected calls:\n%s\n' \
      "$name" "$status" "$expected_status" "$calls" "$expected_calls"
    printf '  output:\n%s\n  expected in the output:\n%s\n' "$output" "$expected_output"
  else
    echo "ok $name"
  fi
}

build="cmake make g++ libcli11-dev libfmt-dev nlohmann-json3-dev"
apt_env="env DEBIAN_FRONTEND=noninteractive apt-get"
install="install -y --no-install-recommends libcli11-dev"
by_hand="apt-get update && apt-get $install"

run_case everything_there "$build" "apt-get sudo" 1000 0 build 0 "" ""
run_case missing_as_root "cmake make g++ libfmt-dev nlohmann-json3-dev" apt-get 0 0 build 0 \
  "apt-get update -qq
apt-get install -y --no-install-recommends -qq libcli11-dev" \
  "scripts/need: installing libcli11-dev (to build and run the program)"
run_case missing_with_sudo "cmake make g++ libfmt-dev nlohmann-json3-dev" "apt-get sudo" 1000 0 build 0 \
  "sudo $apt_env update -qq
apt-get update -qq
sudo $apt_env install -y --no-install-recommends -qq libcli11-dev
apt-get install -y --no-install-recommends -qq libcli11-dev" \
  "installing libcli11-dev"
run_case missing_without_root_or_sudo "cmake make g++ libfmt-dev nlohmann-json3-dev" apt-get 1000 0 build 2 "" \
  "installing needs root, and there is no sudo. As root, run:
  $by_hand"
run_case missing_without_apt_get "cmake make g++ libfmt-dev nlohmann-json3-dev" sudo 0 0 build 2 "" \
  "this system has no apt-get"
run_case apt_get_fails "cmake make g++ libfmt-dev nlohmann-json3-dev" apt-get 0 100 build 2 "apt-get update -qq" \
  "apt-get failed. Fix the cause, then run:
  $by_hand"
# Each package once, each job's reason with its own packages, in the order of the jobs.
run_case two_jobs_share_a_package "cmake make g++ libfmt-dev nlohmann-json3-dev libgtest-dev" apt-get 0 0 "build tests build" 0 \
  "apt-get update -qq
apt-get install -y --no-install-recommends -qq libcli11-dev tmux python3 python3-pytest" \
  "installing libcli11-dev (to build and run the program), tmux python3 python3-pytest (for the native tests)"
# node and npm count when their commands are found, from whatever source.
web_packages="emscripten chromium firefox-esr fonts-noto-cjk poppler-utils python3"
run_case node_from_elsewhere "$web_packages" "apt-get node npm" 0 0 web 0 "" ""
run_case node_missing "$web_packages" "apt-get npm" 0 0 web 0 \
  "apt-get update -qq
apt-get install -y --no-install-recommends -qq nodejs" "installing nodejs"
run_case unknown_job "$build" apt-get 0 0 "build tset" 1 "" "no job named 'tset'"
run_case list "" "" 1000 0 "--list build" 0 "" "build: $build"

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
