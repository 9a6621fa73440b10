#!/usr/bin/env bash
# Lines of more than 1 GiB through the real program, which may use no more than 256 MiB of
# address space: it must give the usual answers and end with status 0. Slow (many seconds), so
# it runs from `make test-huge-lines` and in CI, not with the quick suite.
#
#   huge_lines.sh <safe-puzzle>
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

GIB=$((1024 * 1024 * 1024))

# <size> bytes of <text> repeated: a text without line feeds whose length divides <size>.
# `yes` and `tr` end by SIGPIPE when `head` has had enough: that is no failure.
repeat() { (set +o pipefail && yes -- "$2" | tr -d '\n' | head -c "$1"); }

ideographic_space=$'\xE3\x80\x80'  # U+3000, three bytes

session() {
  repeat "$GIB" x                                         # menu: an invalid choice
  printf '\n\n'                                           # the pause
  repeat $((GIB / 6 * 3)) "$ideographic_space"           # menu: "1" between ideographic
  printf 1                                                #   spaces, about 1 GiB in all
  repeat $((GIB / 6 * 3)) "$ideographic_space"
  printf '\r\n'
  repeat $((GIB / 10 * 10)) 1234567890                    # guess 1: far too long
  printf '\n0123456'                                      # guess 1 again: trailing blanks
  repeat "$GIB" $' \t'
  printf '\nq\nq\n'
}

menu='請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n'
guess_prompt() { printf '請輸入第 %d 個猜測（或輸入 q 返回選單）：\n' "$1"; }
{
  printf "$menu"
  printf '無效選擇，請輸入 1、2、3 或 q 以退出。\n\n按下 Enter 鍵返回選單...\n'
  printf "$menu"
  printf '\n請輸入四個7位數的猜測，每個數字不能重複：\n'
  guess_prompt 1
  printf '輸入不合法，必須為 7 個數字\n'
  guess_prompt 1
  guess_prompt 2
  printf "$menu"
} > "$work/expected"

status=0
session | (ulimit -v $((256 * 1024)) && exec "$program") > "$work/out" 2> "$work/err" ||
  status=$?

failed=0
if [ "$status" != 0 ]; then
  echo "huge lines: exit status $status, expected 0" >&2
  failed=1
fi
if [ -s "$work/err" ]; then
  echo "huge lines: unexpected standard error:" >&2
  cat "$work/err" >&2
  failed=1
fi
if ! cmp -s "$work/expected" "$work/out"; then
  echo "huge lines: standard output differs; got:" >&2
  head -c 2000 "$work/out" >&2
  failed=1
fi
[ "$failed" = 0 ] && echo "huge lines passed"
exit "$failed"
