#!/usr/bin/env bash
# Holds the groups of the Windows run (groups.sh) to their rule, without
# wine: a stand-in runner fails a test's first program either as wine does
# when the program cannot reach the wine server ("wine client error" on
# standard error, status 1) or in some other way. Each group must run such a
# test once more after a wine client error, and fail at once, without a
# second run, after any other failure.
#
#   tests/windows/groups-check.sh NATIVE_BUILD
#
# NATIVE_BUILD is a finished native build with its tests: its cli_tests and
# quorvel stand in for the Windows ones.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
native_build="$(realpath "$1")"
# shellcheck source=groups.sh
source "$here/groups.sh"

root="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-groups-check.XXXXXX")"
trap 'rm -rf "$root"' EXIT
# The sandboxes of failed end-to-end tests and smoke.sh's kept folder stay
# inside it.
export TMPDIR="$root"

# The stand-in runner. FAKE_MODE says how its first FAKE_FAILS programs
# (counted in the file FAKE_COUNT) fail: "wine" or "other"; later ones run.
cat >"$root/runner.sh" <<'RUNNER'
#!/usr/bin/env bash
n=$(($(cat "$FAKE_COUNT" 2>/dev/null || echo 0) + 1))
echo "$n" >"$FAKE_COUNT"
if [ "$n" -le "${FAKE_FAILS:-1}" ]; then
  case "$FAKE_MODE" in
    wine) echo "wine client error:0: recvmsg: Connection reset by peer" >&2 ;;
    *) echo "some other failure" >&2 ;;
  esac
  exit 1
fi
exec "$@"
RUNNER
chmod +x "$root/runner.sh"

failures=0
# expect TITLE STATUS RERUNS STATUS_SEEN LOG: the group ended with STATUS
# (0 or 1) and announced RERUNS second runs.
expect() {
  local title="$1" status="$2" reruns="$3" seen="$4" log="$5" n
  n=$(grep -c 'once more' "$log")
  [ "$seen" = 0 ] || seen=1
  if [ "$seen" != "$status" ] || [ "$n" != "$reruns" ]; then
    echo "groups-check: FAIL [$title] status $seen, second runs $n;" \
      "expected status $status, second runs $reruns"
    sed 's/^/    /' "$log"
    failures=$((failures + 1))
  else
    echo "groups-check: ok [$title]"
  fi
}

# --- ctest: a wine client error in one test, another failure in another ----
ctest_case() {  # title, expected status, expected second runs, mode of test a, mode of test b
  local dir="$root/ctest-$1"
  mkdir -p "$dir"
  {
    echo "add_test(a \"$root/runner.sh\" true)"
    echo "set_tests_properties(a PROPERTIES ENVIRONMENT \"FAKE_MODE=$4;FAKE_COUNT=$dir/a.count\")"
    echo "add_test(b \"$root/runner.sh\" true)"
    echo "set_tests_properties(b PROPERTIES ENVIRONMENT \"FAKE_MODE=$5;FAKE_COUNT=$dir/b.count\"" \
      "FAKE_FAILS=${6:-0})"
  } >"$dir/CTestTestfile.cmake"
  ctest_group "$dir" >"$dir/log" 2>&1
  expect "ctest: $1" "$2" "$3" $? "$dir/log"
}
ctest_case wine_error_runs_again 0 1 wine wine
ctest_case other_failure_fails 1 0 other wine
ctest_case other_failure_beside_wine_error_fails 1 0 wine other 1

# --- end-to-end tests: the harness names the test that saw the error -------
gtest_case() {  # title, expected status, expected second runs, mode
  local dir="$root/gtest-$1"
  mkdir -p "$dir"
  QUORVEL_RUNNER="$root/runner.sh" FAKE_MODE="$4" FAKE_COUNT="$dir/count" \
    gtest_group "$dir/log" "$native_build/tests/cli_tests" \
    --gtest_filter='CommandLine/Options.*' >"$dir/out" 2>&1
  expect "end-to-end: $1" "$2" "$3" $? "$dir/out"
}
gtest_case wine_error_runs_again 0 1 wine
gtest_case other_failure_fails 1 0 other

# --- smoke.sh: runs again as a whole ---------------------------------------
# The native tool stands in for quorvel.exe, so smoke.sh fails either way:
# what counts is whether it runs a second time.
smoke_case() {  # title, expected second runs, mode
  local dir="$root/smoke-$1"
  mkdir -p "$dir"
  QUORVEL_RUNNER="$root/runner.sh" FAKE_MODE="$3" FAKE_COUNT="$dir/count" FAKE_FAILS=1000000 \
    smoke_group "$dir/log" "$here/smoke.sh" "$native_build/quorvel" "$native_build/quorvel" \
    >"$dir/out" 2>&1
  expect "smoke: $1" 1 "$2" $? "$dir/out"
}
smoke_case wine_error_runs_again 1 wine
smoke_case other_failure_fails 0 other

[ "$failures" = 0 ]
