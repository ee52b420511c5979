# shellcheck shell=bash
# The groups of tests of the Windows run (sourced by run.sh), and the one
# rule they share: a test that failed runs once more only when its standard
# error held "wine client error", the line wine writes when a program could
# not reach the wine server and ended at once with status 1, having done
# nothing. Any other failure fails the group at once: a fault of the tool
# that shows only now and then is never hidden by a second chance.
#
# Each group prints what it runs and returns non-zero when it failed.

# True when the list of failed tests (one name a line, in file $1) is not
# empty and every name in it is also in the list of tests that saw a wine
# client error (file $2).
only_wine_failed() {
  [ -s "$1" ] || return 1
  ! grep -vxF -f "$2" "$1" >/dev/null
}

# Tells why a group does or does not run again.
announce_second_run() {  # group, failed list file, wine list file
  if only_wine_failed "$2" "$3"; then
    echo "== Windows: $1: wine client error, once more: $(paste -sd' ' "$2")"
    return 0
  fi
  if [ -s "$3" ]; then
    echo "== Windows: $1: a failure without a wine client error; no second run" \
      "(wine client error in: $(paste -sd' ' "$3"))"
  fi
  return 1
}

# A ctest run (the cross build's tests, each one under wine). ctest keeps
# each test's output, standard output and error together, in LastTest.log.
ctest_group() {  # build folder
  local dir="$1" temp="$1/Testing/Temporary"
  rm -f "$temp/LastTestsFailed.log" "$temp/LastTest.log"
  if ctest --test-dir "$dir" --output-on-failure --no-tests=error; then return 0; fi
  [ -f "$temp/LastTestsFailed.log" ] || return 1
  sed 's/^[0-9]*://' "$temp/LastTestsFailed.log" | sort -u >"$dir/failed.list"
  awk '/^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); name = $0; out = 0; next }
       /^Output:$/ { out = 1; next }
       /^<end of output>$/ { out = 0; next }
       out && /wine client error/ { print name }' "$temp/LastTest.log" | sort -u >"$dir/wine.list"
  announce_second_run ctest "$dir/failed.list" "$dir/wine.list" || return 1
  ctest --test-dir "$dir" --output-on-failure --rerun-failed
}

# A GoogleTest program (the end-to-end tests of the native harness against
# quorvel.exe). The harness prints "[   WINE   ] Suite.Test: wine client
# error..." when the tool's standard error in that test held it.
gtest_group() {  # log file, program, words...
  local log="$1"
  shift
  "$@" --gtest_brief=1 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" = 0 ] && return 0
  sed -n 's/^\[  FAILED  \] \([^ ,]*\.[^ ,]*\).*/\1/p' "$log" | sort -u >"$log.failed"
  sed -n 's/^\[   WINE   \] \([^ :]*\): .*/\1/p' "$log" | sort -u >"$log.wine"
  announce_second_run "end-to-end tests" "$log.failed" "$log.wine" || return 1
  "$@" --gtest_brief=1 --gtest_filter="$(paste -sd: "$log.failed")"
}

# smoke.sh: its checks build on each other, so it runs again as a whole. It
# prints "FAIL [check] ..." for a failed check and "[   WINE   ] check:
# wine client error..." for a check in which quorvel.exe's standard error
# held it.
smoke_group() {  # log file, smoke.sh and its words...
  local log="$1"
  shift
  "$@" 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" = 0 ] && return 0
  sed -n 's/^FAIL \[\([^]]*\)\].*/\1/p' "$log" | sort -u >"$log.failed"
  sed -n 's/^\[   WINE   \] \([^:]*\): .*/\1/p' "$log" | sort -u >"$log.wine"
  announce_second_run smoke "$log.failed" "$log.wine" || return 1
  "$@"
}
