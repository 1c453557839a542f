#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time from the seed corpus in the
# repository, after replaying every input that once failed (kept in fuzz/regressions/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${FUZZ_SECONDS:-30}
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREVALE_TESTS=OFF \
  -DTREVALE_FUZZ=ON -DTREVALE_SANITIZE=ON >/dev/null
cmake --build build/fuzz --target session_reader_fuzz property_list_fuzz \
  preferences_reader_fuzz session_run_fuzz

# Each target with the name of its corpus and regressions folders. The session runner starts from
# the session reader's corpus, the test suite's sessions and the preferences corpus as well.
for pair in session_reader:session property_list:property_list preferences_reader:preferences \
  session_run:session_run; do
  binary=build/fuzz/fuzz/${pair%%:*}_fuzz
  name=${pair##*:}
  regressions=(fuzz/regressions/$name/*)
  inputs=()
  for file in "${regressions[@]}"; do [ -s "$file" ] && inputs+=("$file"); done
  if [ ${#inputs[@]} -gt 0 ]; then "$binary" "${inputs[@]}"; fi
  work=$(mktemp -d)
  cp -r fuzz/corpus/$name/. "$work/"
  if [ "$name" = session_run ]; then
    cp fuzz/corpus/session/* "$work/"
    cp tests/sessions/*.session "$work/"
    # And a short session on each preferences file of that reader's corpus.
    for file in fuzz/corpus/preferences/*; do
      { printf 'load\nstart\nquit\n#preferences\n'; cat "$file"; } >"$work/with_${file##*/}"
    done
  fi
  "$binary" -max_total_time="$seconds" -artifact_prefix=build/fuzz/${name}- "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
