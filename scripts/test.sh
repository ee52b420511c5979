#!/usr/bin/env bash
# Builds the tool and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# QUORVEL_TESTS is set on every configure: the run command configures the
# same build folder without tests, and a cached OFF must not skip the suite.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure --no-tests=error
# The macOS feature set, built from the same sources with its option.
cmake -S . -B build-macos -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_MACOS_FEATURES=ON \
  -DQUORVEL_TESTS=ON
cmake --build build-macos
ctest --test-dir build-macos --output-on-failure --no-tests=error
# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_SANITIZE=ON \
  -DQUORVEL_TESTS=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure --no-tests=error
# A short fuzzing run over whole builds of project documents (clang).
scripts/fuzz.sh --runs 2000
# The Windows build, cross-compiled and tested under wine.
tests/windows/run.sh build build-win
