#!/usr/bin/env bash
# Builds the whole suite twice, a normal build and an AddressSanitizer + UndefinedBehaviorSanitizer
# build in its own folder, and runs it in both; then runs each fuzz target for a bounded time.
# ctest runs every test in a process of its own; each build also runs the whole test binary once in
# one process, in shuffled order, so state one test leaves behind for the next shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh

run_suite() {
  local folder=$1; shift
  cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder"
  ctest --test-dir "$folder" --output-on-failure -j "$(nproc)"
  local seed=${TEST_SEED:-1}
  echo "the whole test binary in one process, in the order of --gtest_random_seed=$seed"
  "$folder/tests/trevale_tests" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
}

run_suite build/debug -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTREVALE_SANITIZE=ON
scripts/fuzz.sh
echo "all tests passed in both builds, and the fuzz targets found nothing"
