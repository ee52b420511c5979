#!/usr/bin/env bash
# Builds the tool and turns the example project into a Flutter project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF
cmake --build build
# Writes the Flutter project into examples/shop/src/ (a second run finds it
# up to date and only regenerates the Dart files).
build/quorvel -b examples/shop/shop.qvl
