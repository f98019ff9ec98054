#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each one for SECONDS,
# starting from its seed corpus (stage/core/fuzz/corpus/<name>).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" -DLEXOVA_FUZZ=ON -DLEXOVA_ASSETS=OFF \
  -DLEXOVA_BENCHMARKS=OFF
shopt -s nullglob
for fuzzer in "$root"/build-fuzz/stage/core/fuzz/fuzz_*; do
  [[ -x "$fuzzer" ]] || continue
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  work="$root/build-fuzz/corpus/$name"; mkdir -p "$work"
  echo "-- fuzz $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$work" "$root/stage/core/fuzz/corpus/$name" 2>&1 | tail -n 12
done
