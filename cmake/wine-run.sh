#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: quietly, with no
# display and no input, and with the program's exit status passed through.
#   cmake/wine-run.sh PROGRAM.exe [WORDS...]
#   cmake/wine-run.sh            creates the prefix if it is missing
#   cmake/wine-run.sh --server-start  creates the prefix if it is missing and
#                                     starts its wine server for good
#   cmake/wine-run.sh --server-stop   ends the prefix's wine server and every
#                                     program still running in it
# The wine prefix is $WINEPREFIX when set, otherwise one per user in the temp
# folder; it is created on first use (that takes a few seconds) and reused.
#
# Each wine program connects to the prefix's wine server, started by the
# first one and ended a moment after the last one. A program that connects
# while that server is shutting down ends at once with status 1, having done
# nothing ("wine client error:0: recvmsg: Connection reset by peer" on
# standard error). A run of many programs avoids it with --server-start
# before the first and --server-stop after the last.
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/quorvel-wine-$(id -u)}"
export WINEDEBUG=-all
# No Mono or Gecko install prompts: console programs need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY
# Wine turns command-line words and file names into UTF-16 by the Unix
# locale's character set; only a UTF-8 locale keeps non-ASCII ones intact.
export LC_ALL=C.UTF-8

if [ "${1:-}" = --server-stop ]; then
  [ -d "$WINEPREFIX" ] || exit 0
  wineserver --kill 2>/dev/null || true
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

if [ "${1:-}" = --server-start ]; then
  # A server left running by an earlier run ends first: the new one starts
  # clean, and without a time limit. It holds none of the caller's output
  # open, so a pipe that reads the run ends with the run.
  # Wine's own services (services.exe and the programs it starts) are
  # started by the first program and keep its standard error open until
  # their server ends, which a server that stays up never does: a test whose
  # output goes to a pipe (ctest, tee) would wait for them for good. They
  # start here (wineboot), holding nothing but a log file.
  # A server that is still shutting down can refuse the new one for a
  # moment: the start is tried three times, and what wine said is shown
  # when it never succeeds.
  log="$WINEPREFIX.server.log"
  : >"$log"
  for try in 1 2 3; do
    echo "== try $try" >>"$log"
    {
      wineserver --kill || true
      wineserver --wait || true
      wineserver --persistent && wineboot
    } </dev/null >>"$log" 2>&1 && exit 0
    echo "wine-run: the wine server of $WINEPREFIX did not start (try $try of 3)" >&2
    sleep "$try"
  done
  echo "wine-run: what wine said:" >&2
  cat "$log" >&2
  exit 125
fi
if [ "${1:-}" = "" ]; then exit 0; fi  # only make sure the prefix exists
exec wine "$@" </dev/null
