#!/usr/bin/env bash
# The Windows deliverable: cross-builds it into WIN_BUILD with mingw-w64 and
# runs its tests under wine: the unit tests (built for Windows), the
# end-to-end tests of the native build's harness against quorvel.exe, and the
# comparison with the native build (smoke.sh).
#
#   tests/windows/run.sh NATIVE_BUILD WIN_BUILD
#
# NATIVE_BUILD is a finished native build with its tests (build/).
#
# The run has a wine prefix of its own, WIN_BUILD/wine, whose wine server
# stays up from the first wine program to the end of the run and is ended
# then, whatever the outcome. A test that failed runs once more only when
# wine failed to start the program ("wine client error" on its standard
# error); any other failure fails the run (see groups.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
native_build="$(realpath "$1")"
win_build="$2"
runner="$PWD/cmake/wine-run.sh"
# shellcheck source=groups.sh
source tests/windows/groups.sh

echo "== Windows: the rule for a second run holds (groups-check.sh)"
tests/windows/groups-check.sh "$native_build"

mkdir -p "$win_build"
export WINEPREFIX
WINEPREFIX="$(realpath "$win_build")/wine"
# Whatever happens, no wine server of ours stays behind.
trap '"$runner" --server-stop || true' EXIT

echo "== Windows: cross build in $win_build"
cmake -S . -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
# The wine prefix is made once, and its server started, before anything runs
# under wine: every program of the run talks to that one server.
"$runner" --server-start
cmake --build "$win_build"

# Every group runs even when one before it failed; the result sums them up.
result=0
echo "== Windows: tests of the cross build under wine"
ctest_group "$win_build" || result=1

echo "== Windows: end-to-end tests against quorvel.exe under wine"
QUORVEL_EXE="$(realpath "$win_build/quorvel.exe")" QUORVEL_RUNNER="$runner" \
  gtest_group "$win_build/cli_tests.log" "$native_build/tests/cli_tests" || result=1

echo "== Windows: quorvel.exe held against the native build"
smoke_group "$win_build/smoke.log" \
  tests/windows/smoke.sh "$native_build/quorvel" "$win_build/quorvel.exe" || result=1
exit $result
