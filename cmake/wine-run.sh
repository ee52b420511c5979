#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: quietly, with no
# display and no input, and with the program's exit status passed through.
#   cmake/wine-run.sh PROGRAM.exe [WORDS...]
#   cmake/wine-run.sh            creates the prefix if it is missing
#   cmake/wine-run.sh --stop     waits until the prefix's wine server has ended
# The wine prefix is $WINEPREFIX when set, otherwise one per user in the temp
# folder; it is created on first use (that takes a few seconds) and reused.
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/quorvel-wine-$(id -u)}"
export WINEDEBUG=-all
# No Mono or Gecko install prompts: console programs need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY
# Wine turns command-line words and file names into UTF-16 by the Unix
# locale's character set; only a UTF-8 locale keeps non-ASCII ones intact.
export LC_ALL=C.UTF-8

if [ "${1:-}" = --stop ]; then
  [ -d "$WINEPREFIX" ] || exit 0
  exec wineserver --wait
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    # Several tests may start at once; one of them creates the prefix.
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot --init </dev/null >/dev/null 2>&1 || true
      wineserver --wait || true
    fi
  ) 9>"$WINEPREFIX.lock"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-run: could not create the wine prefix $WINEPREFIX" >&2
    exit 125
  fi
fi

if [ "${1:-}" = "" ]; then exit 0; fi  # only make sure the prefix exists
exec wine "$@" </dev/null
