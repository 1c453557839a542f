#!/usr/bin/env bash
# Builds everything and runs the built-in demo session in the stand-in host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVALE_TESTS=OFF >/dev/null
cmake --build build/release
mkdir -p out
build/release/runner/trevale-host --svg out/demo.svg "$@"
