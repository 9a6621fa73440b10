#!/usr/bin/env bash
# Runs a command with a fresh, private Wine prefix, Wine's server started first (or each test
# waits for Wine's helpers), and everything stopped and removed afterwards.
# WINESERVER and WINEBOOT name Wine's programs where they are not on the PATH (Wine reads
# WINESERVER itself too).
set -euo pipefail
# Wine and everything it starts run with address randomization off (the setting is inherited):
# Debian 12's Wine 8 has no preloader, and with randomization the loader's heap now and then
# covers the fixed address of a page every Windows process needs, so Wine ends at once with
# status 1 and no output.
if [ -z "${SAFE_PUZZLE_NO_ASLR:-}" ]; then
  SAFE_PUZZLE_NO_ASLR=1 exec setarch "$(uname -m)" -R "$0" "$@"
fi
wineserver=${WINESERVER:-wineserver}
wineboot=${WINEBOOT:-wineboot}
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
"$wineserver" -p </dev/null >/dev/null 2>&1 || true  # exits 2 when a server already runs
"$wineboot" -i </dev/null >/dev/null 2>&1 || true
"$@"
