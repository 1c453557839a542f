#!/usr/bin/env bash
# Builds and runs the benchmarks in an optimised build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVALE_TESTS=OFF -DTREVALE_BENCH=ON >/dev/null
cmake --build build/bench --target trevale_bench restart_bench prefs_file_bench
build/bench/bench/trevale_bench "$@"
build/bench/bench/restart_bench "$@"
build/bench/bench/prefs_file_bench "$@"
