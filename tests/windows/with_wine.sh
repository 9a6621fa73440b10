#!/usr/bin/env bash
# Runs a command with a fresh, private Wine prefix, Wine's server started first (or each test
# waits for Wine's helpers), and everything stopped and removed afterwards.
# WINESERVER and WINEBOOT name Wine's programs where they are not on the PATH (Wine reads
# WINESERVER itself too).
set -euo pipefail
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
