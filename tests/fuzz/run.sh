#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, apart from the gcc trees,
# and runs each for SECONDS (60 by default) from its committed seeds.
#   tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
mkdir -p build-fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZOLVEX_FUZZ=ON \
  -DZOLVEX_TESTS=OFF > build-fuzz/configure.log 2>&1 || { cat build-fuzz/configure.log; exit 1; }
targets=(game-file position-reader wave-decoder gtp)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz-}"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for name in "${targets[@]}"; do
  # New inputs go to a corpus of the tree's own; the seeds stay as committed.
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "fuzz-$name: $seconds s"
  build-fuzz/fuzz-"$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/"$name"- "$corpus" tests/fuzz/"$name" 2>&1 | tail -n 12
  [[ ${PIPESTATUS[0]} -eq 0 ]] || { echo "FAIL: fuzz-$name"; exit 1; }
done
