#!/usr/bin/env bash
# Checks the packages `make packages` wrote and runs each installed copy through a short session:
# `cmake --install` into a temporary prefix, the .deb installed with dpkg (so this needs root; the
# package is removed again afterwards), and the Windows .zip's program under Wine. Packing each
# build a second time must give the same bytes. Also renders the manual page with warnings on.
# A safe-puzzle package installed before is replaced by this one.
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
installed_deb=""
cleanup() {
  if [ -n "$installed_deb" ]; then
    dpkg --purge safe-puzzle >/dev/null || echo "could not remove the safe-puzzle package" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# One short end-to-end session, compared byte for byte (Debian's pytest).
session() {  # session <program> [emulator]
  /usr/bin/python3 -B -m pytest -p no:cacheprovider -q --basetemp="$work/session" \
    "$source_dir/tests/e2e/test_cases.py::test_case[solve_unique]" ${2:+--program="$2"} --program="$1"
}

# The one package file of a kind that `make packages` wrote: the name carries the version.
package() {  # package <glob>
  local files
  files=$(compgen -G "$1") || { echo "no package $1"; exit 1; }
  [ "$(wc -l <<<"$files")" -eq 1 ] || { echo "more than one package $1:"; echo "$files"; exit 1; }
  echo "$files"
}

# Packs the build again into a scratch folder; every package must come out byte for byte the same.
check_repacked() {  # check_repacked <build dir> <package> ...
  local build_dir=$1 again="$work/again-$(basename "$1")"
  shift
  (cd "$build_dir" && cpack -B "$again" >/dev/null)
  for file in "$@"; do
    cmp "$file" "$again/$(basename "$file")" || { echo "packing twice changed $file"; exit 1; }
  done
  echo "packed twice, same bytes: $*"
}

echo "== manual page"
warnings=$(groff -ww -man -Tutf8 -z "$build/docs/safe-puzzle.1" 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man -l "$build/docs/safe-puzzle.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
fi

echo "== cmake --install into a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/safe-puzzle share/man/man1/safe-puzzle.1.gz share/doc/safe-puzzle/README.md \
            share/doc/safe-puzzle/copyright share/doc/safe-puzzle/changelog.gz; do
  [ -f "$work/prefix/$file" ] || { echo "missing $file"; exit 1; }
done
[ "$(printf 'q\n' | "$work/prefix/bin/safe-puzzle")" = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): " ]
session "$work/prefix/bin/safe-puzzle"

echo "== the .deb and the .tar.gz"
deb=$(package "$build/safe-puzzle_*_*.deb")
tarball=$(package "$build/safe-puzzle-*-Linux.tar.gz")
dpkg-deb --info "$deb" | tee "$work/info"
grep -q '^ Depends: .*libc6' "$work/info"
grep -q '^ Section: games' "$work/info"
dpkg-deb --contents "$deb" | tee "$work/contents"
for file in ./usr/bin/safe-puzzle ./usr/share/man/man1/safe-puzzle.1.gz \
            ./usr/share/doc/safe-puzzle/README.md ./usr/share/doc/safe-puzzle/copyright \
            ./usr/share/doc/safe-puzzle/changelog.gz; do
  grep -q " $file\$" "$work/contents" || { echo "the .deb lacks $file"; exit 1; }
done
if command -v lintian >/dev/null; then
  # The program stays in /usr/bin, where `cmake --install` puts it and every PATH has it, though
  # Debian files games under /usr/games.
  lintian --fail-on error,warning --suppress-tags package-section-games-but-contains-no-game \
    "$deb"
  echo "lintian: no errors or warnings"
fi
tar -tzf "$tarball" >"$work/tarball"
grep -q 'bin/safe-puzzle$' "$work/tarball"
check_repacked "$build" "$deb" "$tarball"

echo "== the .deb installed with dpkg"
# A copy installed before, of any version, is replaced: this package is installed, run and purged
# all the same, then installed again so that the machine keeps a safe-puzzle package as it had.
earlier=$(dpkg-query -W -f='${Status} ${Version}' safe-puzzle 2>/dev/null |
          sed -n 's/^install ok installed //p') || true
if [ -n "$earlier" ]; then
  echo "safe-puzzle $earlier is installed: this one replaces it and stays installed afterwards"
fi
installed_deb=$deb
dpkg -i "$deb"
[ "$(command -v safe-puzzle)" = /usr/bin/safe-puzzle ]
session safe-puzzle
dpkg --purge safe-puzzle
installed_deb=""
[ ! -e /usr/bin/safe-puzzle ] || { echo "dpkg --purge left /usr/bin/safe-puzzle behind"; exit 1; }
if [ -n "$earlier" ]; then
  dpkg -i "$deb" >/dev/null
fi

if [ -n "$windows_build" ]; then
  echo "== the Windows .zip under Wine"
  zip=$(package "$windows_build/safe-puzzle-*-windows-x86_64.zip")
  mkdir "$work/zip"
  (cd "$work/zip" && cmake -E tar xf "$zip")
  # One top-level folder, named as the zip, holding the program, its note and the licence.
  folder=$(basename "$zip" .zip)
  if [ "$(ls "$work/zip")" != "$folder" ]; then
    echo "the zip holds more than the folder $folder:"
    ls "$work/zip"
    exit 1
  fi
  ls -l "$work/zip/$folder"
  [ "$(ls "$work/zip/$folder" | tr '\n' ' ')" = "LICENSE.txt README.txt safe-puzzle.exe " ]
  grep -q $'^safe-puzzle [0-9.]* for Windows\r$' "$work/zip/$folder/README.txt"
  check_repacked "$windows_build" "$zip"
  "$source_dir/tests/windows/with_wine.sh" bash -c "$(declare -f session); source_dir='$source_dir' work='$work' session '$work/zip/$folder/safe-puzzle.exe' wine"
fi
echo "packages checked"
