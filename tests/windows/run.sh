#!/usr/bin/env bash
# The Windows deliverable: cross-builds it into WIN_BUILD with mingw-w64 and
# runs its tests under wine: the unit tests (built for Windows), the
# end-to-end tests of the native build's harness against quorvel.exe, and the
# comparison with the native build (smoke.sh).
#
#   tests/windows/run.sh NATIVE_BUILD WIN_BUILD
#
# NATIVE_BUILD is a finished native build with its tests (build/).
set -euo pipefail
cd "$(dirname "$0")/../.."
native_build="$(realpath "$1")"
win_build="$2"
runner="$PWD/cmake/wine-run.sh"

# Whatever happens, no wine server of ours stays behind.
trap '"$runner" --stop || true' EXIT

echo "== Windows: cross build in $win_build"
cmake -S . -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
# The wine prefix is made once, before anything runs under wine.
"$runner"
cmake --build "$win_build"

# Every group runs even when one before it failed; the result sums them up.
result=0
echo "== Windows: tests of the cross build under wine"
ctest --test-dir "$win_build" --output-on-failure --no-tests=error || result=1

echo "== Windows: end-to-end tests against quorvel.exe under wine"
# Now and then (a few runs in a hundred of the suite, on a loaded machine) a
# program started under wine ends at once with status 1, having written and
# done nothing, whichever test it is; the native and sanitizer runs of the
# same tests never show it. The tests that failed run once more, alone: a
# fault of the tool fails again and fails the run; the names of tests that
# passed only the second time are printed.
cli_log="$win_build/cli_tests.log"
e2e() {
  QUORVEL_EXE="$(realpath "$win_build/quorvel.exe")" QUORVEL_RUNNER="$runner" \
    "$native_build/tests/cli_tests" --gtest_brief=1 "$@"
}
if ! e2e 2>&1 | tee "$cli_log"; then
  failed=$(sed -n 's/^\[  FAILED  \] \([^ ,]*\.[^ ,]*\).*/\1/p' "$cli_log" | sort -u | paste -sd: -)
  if [ -z "$failed" ]; then
    result=1
  else
    echo "== Windows: once more, the end-to-end tests that failed: $failed"
    e2e --gtest_filter="$failed" || result=1
  fi
fi

echo "== Windows: quorvel.exe held against the native build"
tests/windows/smoke.sh "$native_build/quorvel" "$win_build/quorvel.exe" || result=1
exit $result
