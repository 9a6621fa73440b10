#!/usr/bin/env bash
# The program at a real terminal (a tmux pane) whose line editing lacks IUTF8, so Backspace
# would erase one byte of a character: the program turns the flag on while it runs, so erasing
# a full-width digit leaves no broken UTF-8 behind, and puts the flag back as it was, touching
# no other setting, when it ends by the quit word, by SIGINT (Ctrl+C), SIGTERM, SIGQUIT or
# SIGHUP. A SIGHUP it was started to ignore (nohup) stays ignored, and a run started in the
# background leaves the terminal alone.
#
#   erase_test.sh <safe-puzzle>
set -euo pipefail

program=$(realpath "$1")
server="safe-puzzle-terminal-$$"
work=$(mktemp -d)
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux -L "$server" capture-pane -p -J -t terminal; }

fail() {
  echo "terminal test: $1" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}

# Waits up to 30 seconds for a file to appear, or for `text` on the screen.
wait_for_file() {
  for _ in $(seq 1 300); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "timed out waiting for $1"
}
wait_for_text() {
  for _ in $(seq 1 300); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "timed out waiting for: $1"
}

# Six runs in one pane, each on a cleared screen; run 6 starts ignoring SIGHUP. The trap keeps
# the loop going when Ctrl+C ends a run (a handler, unlike an ignored signal, is not inherited
# by the program). Run 7 starts in the background (job control on): it shows the menu, stops
# at its first read, and is killed once the settings are taken. The pane's shell ignores
# SIGTTIN, and so would the program, whose read would then fail at once: perl (essential on
# Debian) puts the default action back.
cat > "$work/runs.sh" <<SCRIPT
cd '$work'
trap : INT
stty -iutf8
for run in 1 2 3 4 5 6; do
  printf '\033[H\033[2J'
  stty -a > before.\$run
  ignored=:
  [ \$run = 6 ] && ignored="trap '' HUP"
  bash -c 'echo \$\$ > pid.'\$run'; eval "\$1"; exec "\$0"' '$program' "\$ignored"
  echo \$? > status.\$run
  stty -a > after.\$run
done
printf '\033[H\033[2J'
stty -a > before.7
set -m
perl -e '\$SIG{TTIN} = "DEFAULT"; exec @ARGV' '$program' &
sleep 2
stty -a > after.7
kill -KILL %1
set +m
sleep 60
SCRIPT
tmux -L "$server" new-session -d -s terminal -x 160 -y 50 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 bash '$work/runs.sh'"
tty=$(tmux -L "$server" display-message -p -t terminal '#{pane_tty}')

menu="請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出):"

# While a run waits at the menu, the terminal has IUTF8 and every other setting as before. The
# flag comes with the first read, just after the menu shows: a few looks may be needed.
check_run_settings() {
  local run=$1
  wait_for_file "$work/pid.$run"
  wait_for_text "$menu"
  sed 's/-iutf8/iutf8/' "$work/before.$run" > "$work/wanted.$run"
  for _ in $(seq 1 50); do
    stty -a -F "$tty" > "$work/during.$run"
    cmp -s "$work/wanted.$run" "$work/during.$run" && return 0
    sleep 0.1
  done
  diff "$work/wanted.$run" "$work/during.$run" >&2 ||
    fail "run $run: the settings while it runs are not the ones before with IUTF8 on"
}

# After a run, its status, and the settings exactly as they were before it.
check_run_end() {
  local run=$1 expected_status=$2
  wait_for_file "$work/after.$run"
  grep -qw -- -iutf8 "$work/before.$run" || fail "run $run: the pane did not start with -iutf8"
  diff "$work/before.$run" "$work/after.$run" >&2 || fail "run $run: settings not put back"
  local status
  status=$(cat "$work/status.$run")
  [ "$status" = "$expected_status" ] || fail "run $run: exit status $status, not $expected_status"
}

# A full-width digit (three bytes), Backspace, then the quit word: the line holds "q" alone.
check_run_settings 1
tmux -L "$server" send-keys -t terminal -l -- "１"
tmux -L "$server" send-keys -t terminal BSpace
tmux -L "$server" send-keys -t terminal -l -- "q"
tmux -L "$server" send-keys -t terminal C-m
check_run_end 1 0

check_run_settings 2
tmux -L "$server" send-keys -t terminal C-c
check_run_end 2 130

check_run_settings 3
kill -TERM "$(cat "$work/pid.3")"
check_run_end 3 143

check_run_settings 4
kill -QUIT "$(cat "$work/pid.4")"
check_run_end 4 131

check_run_settings 5
kill -HUP "$(cat "$work/pid.5")"
check_run_end 5 129

# Started ignoring SIGHUP: the signal changes nothing, and the quit word ends the run.
check_run_settings 6
kill -HUP "$(cat "$work/pid.6")"
sleep 0.5
kill -0 "$(cat "$work/pid.6")" 2>/dev/null || fail "run 6: an ignored SIGHUP ended the run"
tmux -L "$server" send-keys -t terminal -l -- "q"
tmux -L "$server" send-keys -t terminal C-m
check_run_end 6 0

# In the background: the settings while it waits are the ones before.
wait_for_file "$work/after.7"
diff "$work/before.7" "$work/after.7" >&2 || fail "run 7: a run in the background changed them"

echo "terminal test passed"
