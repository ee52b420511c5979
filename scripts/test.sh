#!/usr/bin/env bash
# Builds the tool and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure
# The older macOS feature set, built from the same sources with its option.
cmake -S . -B build-macos -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_MACOS_FEATURES=ON
cmake --build build-macos
ctest --test-dir build-macos --output-on-failure
# The Windows deliverable, cross-built and tested under wine.
tests/windows/run.sh build build-win
