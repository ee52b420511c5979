#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: quietly, with no
# display and no input, and with the program's exit status passed through.
#   cmake/wine-run.sh PROGRAM.exe [WORDS...]
# The wine prefix is $WINEPREFIX when set, otherwise one per user in the temp
# folder; it is created on first use (that takes a few seconds) and reused.
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/quorvel-wine-$(id -u)}"
export WINEDEBUG=-all
# No Mono or Gecko install prompts: console programs need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY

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

if [ "$#" -eq 0 ]; then exit 0; fi  # only make sure the prefix exists
exec wine "$@" </dev/null
