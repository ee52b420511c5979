#!/usr/bin/env bash
# Builds the fuzz target (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and fuzzes whole builds of
# project documents, starting from the examples and the test fixtures.
#
#   scripts/fuzz.sh [SECONDS]       fuzz for SECONDS (default 60)
#   scripts/fuzz.sh --runs N        fuzz for N inputs (the test command's run)
#   scripts/fuzz.sh --repro FILE    build one input, with the console shown
#
# New inputs that reach new code gather in build-fuzz/corpus; a crash, a
# hang or a leak is written to build-fuzz/crash-* (or timeout-*, leak-*)
# and ends the run with a non-zero status. Each one found becomes a fixture
# test in tests/cli.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time="${1:-60}")
case "${1:-}" in
  --runs) limit=(-runs="$2") ;;
  --repro) limit=() ;;
esac

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_FUZZ=ON \
  -DQUORVEL_TESTS=OFF >/dev/null
cmake --build build-fuzz --target quorvel_fuzz
fuzzer="$PWD/build-fuzz/quorvel_fuzz"

if [ "${1:-}" = --repro ]; then
  exec "$fuzzer" "$(realpath "$2")"
fi

# Fuzzing starts from every project document of the examples and the tests,
# copied afresh into one folder (numbered, as names repeat). libFuzzer reads
# it and the kept corpus, and adds what it finds to the corpus only.
projects=build-fuzz/projects
rm -rf "$projects"
mkdir -p "$projects" build-fuzz/corpus
n=0
while IFS= read -r -d '' f; do
  n=$((n + 1))
  cp "$f" "$projects/$n-$(basename "$f")"
done < <(find examples tests/cli/fixtures/projects tests/cli/pages tests/dart/fixtures \
           -type f \( -name '*.qvl' -o -name '*.json' \) -print0 | sort -z)

# The console text of the builds (standard output) is dropped; libFuzzer
# reports on standard error. Leak checks stay on.
cd build-fuzz
exec "$fuzzer" "${limit[@]}" -close_fd_mask=1 -timeout=10 -rss_limit_mb=2048 \
  -dict="../tests/fuzz/project.dict" -print_final_stats=1 corpus projects
