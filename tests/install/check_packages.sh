#!/usr/bin/env bash
# Installs the program as a user would and runs each installed copy through a short session:
# `cmake --install` into a temporary prefix, the .deb installed with dpkg (so this needs root
# and changes the machine: meant for CI), and the Windows .zip's program under Wine. Also
# renders the manual page with warnings on.
#
#   check_packages.sh <native build dir> [<Windows build dir>]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
windows_build=""
if [ -n "${2:-}" ] && [ -d "$2" ]; then
  windows_build=$(cd "$2" && pwd)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One short end-to-end session, compared byte for byte.
session() {  # session <program> [emulator]
  cmake -DPROGRAM="$1" -DEMULATOR="${2:-}" -DCASE="$source_dir/tests/e2e/cases/solve_unique" \
    -DMODE=exact -DSTATUS=0 -DSTDERR= -DWORK="$work/session" -P "$source_dir/tests/e2e/run_case.cmake"
}

echo "== manual page"
warnings=$(groff -ww -man -Tutf8 -z "$source_dir/docs/safe-puzzle.1" 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man -l "$source_dir/docs/safe-puzzle.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
fi

echo "== cmake --install into a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/safe-puzzle share/man/man1/safe-puzzle.1.gz share/doc/safe-puzzle/README.md \
            share/doc/safe-puzzle/LICENSE; do
  [ -f "$work/prefix/$file" ] || { echo "missing $file"; exit 1; }
done
[ "$(printf 'q\n' | "$work/prefix/bin/safe-puzzle")" = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): " ]
session "$work/prefix/bin/safe-puzzle"

echo "== packages"
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/safe-puzzle_*_*.deb)
dpkg-deb --info "$deb" | tee "$work/info"
grep -q '^ Depends: .*libc6' "$work/info"
grep -q '^ Section: games' "$work/info"
dpkg-deb --contents "$deb" | tee "$work/contents"
for file in ./usr/bin/safe-puzzle ./usr/share/man/man1/safe-puzzle.1.gz \
            ./usr/share/doc/safe-puzzle/README.md ./usr/share/doc/safe-puzzle/LICENSE; do
  grep -q " $file\$" "$work/contents" || { echo "the .deb lacks $file"; exit 1; }
done
tar -tzf "$(ls "$build"/safe-puzzle-*-Linux.tar.gz)" >"$work/tarball"
grep -q 'bin/safe-puzzle$' "$work/tarball"

echo "== the .deb installed with dpkg"
dpkg -i "$deb"
[ "$(command -v safe-puzzle)" = /usr/bin/safe-puzzle ]
session safe-puzzle

if [ -n "$windows_build" ]; then
  echo "== the Windows .zip under Wine"
  (cd "$windows_build" && cpack >/dev/null)
  zip=$(ls "$windows_build"/safe-puzzle-*-windows-x86_64.zip)
  mkdir "$work/zip"
  (cd "$work/zip" && cmake -E tar xf "$zip")
  ls -l "$work/zip"
  [ -f "$work/zip/safe-puzzle.exe" ] && [ -f "$work/zip/README.md" ]
  "$source_dir/tests/windows/with_wine.sh" bash -c "$(declare -f session); source_dir='$source_dir' work='$work' session '$work/zip/safe-puzzle.exe' wine"
fi
echo "packages checked"
