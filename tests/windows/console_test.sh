#!/usr/bin/env bash
# Drives the Windows program in a real console: Wine gives a program run from a terminal a
# console, so this runs it inside a private tmux server, types into it and reads the screen.
# The input is chosen so that only correct UTF-16 decoding gives the expected answers. Three
# sessions: the menu, a usage error, and one puzzle played to its end.
#
#   console_test.sh <safe-puzzle.exe>
set -euo pipefail

program=$1
server="safe-puzzle-console-$$"
work=$(mktemp -d)
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Address randomization off, as everywhere the tests start Wine (see with_wine.sh).
wine="setarch $(uname -m) -R wine"

pane=console
screen() { tmux -L "$server" capture-pane -p -J -t "$pane"; }

fail() {
  echo "console test: $1" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}

# Waits until the screen shows `text`, for up to 30 seconds.
wait_for() {
  local text=$1
  for _ in $(seq 1 300); do
    if screen | grep -qF -- "$text"; then
      return 0
    fi
    sleep 0.1
  done
  fail "timed out waiting for: $text"
}

# Waits for the program of the session whose status goes to `file` to end with `expected`.
expect_status() {
  local file=$1 expected=$2 what=$3
  for _ in $(seq 1 300); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  local status
  status=$(cat "$file" 2>/dev/null || true)
  [ "$status" = "$expected" ] || fail "exit status '$status' $what, expected $expected"
}

type_line() {
  tmux -L "$server" send-keys -t "$pane" -l -- "$1"
  tmux -L "$server" send-keys -t "$pane" C-m
}

menu="請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出):"
tmux -L "$server" new-session -d -s console -x 160 -y 50 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all $wine '$program'; echo \$? > '$work/status'; sleep 60"

# The menu's Chinese text shows as written.
wait_for "$menu"

# "1" between ideographic spaces opens the manual screen: the spaces arrive as U+3000 and are
# trimmed, which a read that mangled them into single bytes would not allow.
type_line $'\u30001\u3000'
wait_for "請輸入四個7位數的猜測，每個數字不能重複："
wait_for "請輸入第 1 個猜測（或輸入 q 返回選單）："

# Seven full-width digits are 21 bytes of UTF-8: the wrong-length message, not "digits only".
type_line "０１２３４５６"
wait_for "輸入不合法，必須為 7 個數字"
if screen | grep -qF "輸入不合法，請只輸入數字。"; then
  fail "full-width digits were not decoded as three-byte characters"
fi

# The quit word at the prompt brings the menu back; at the menu it ends the program.
type_line "q"
for _ in $(seq 1 300); do
  [ "$(screen | grep -cF -- "$menu")" -ge 2 ] && break
  sleep 0.1
done
type_line "q"
expect_status "$work/status" 0 "after the quit word"

# The command line in a console: the arguments arrive as UTF-16, so seven full-width digits
# get the wrong-length message as on Linux, and the report's Chinese shows.
pane=arguments
tmux -L "$server" new-session -d -s arguments -x 160 -y 50 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all $wine '$program' solve ０１２３４５６; echo \$? > '$work/arguments_status'; sleep 60"
wait_for "safe-puzzle: 第 1 個猜測「０１２３４５６」：輸入不合法，必須為 7 個數字"
wait_for "請執行「safe-puzzle solve --help」查看用法。"
expect_status "$work/arguments_status" 2 "for a bad argument"

# One puzzle played: seed 42's, whose code is 5208146. The story shows without its answer; a
# wrong code gets the reason it fails, a hint points and then gives the first step, and the
# right code is accepted in full-width digits.
pane=play
code=5208146
play_prompt="請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）："
tmux -L "$server" new-session -d -s play -x 160 -y 50 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all $wine '$program' play --seed 42; echo \$? > '$work/play_status'; sleep 60"
wait_for "現有四人猜測密碼，A 猜 9405128, B 猜 3248960, C 猜 5819076, D 猜 8906241。"
wait_for "$play_prompt"
type_line $'\u30003209146\u3000'
wait_for "密碼 3209146 不正確："
wait_for "B 猜 3248960：在正確位置的 2 個數字相鄰（第 1、2 位），但它們不應相鄰。"
type_line "h"
wait_for "提示：用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。再輸入 h 看完整的一步。"
type_line "h"
wait_for "提示：步驟 1（數位置）：4 人各猜對 2 位"
if screen | grep -qF "$code"; then
  fail "the code shows before it was typed"
fi
# The right code typed in full-width digits, as a Chinese input method gives them.
type_line "５２０８１４６"
wait_for "恭喜！$code 正是保險箱的密碼。您猜了 2 次，用了 2 個提示。"
expect_status "$work/play_status" 0 "after the right code"
echo "console test passed"
