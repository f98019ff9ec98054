#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each one for SECONDS,
# starting from its seed corpus (stage/core/fuzz/corpus/<name>).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shopt -s nullglob
# Only the fuzz targets are built: the rest of the tree has its own builds.
targets=()
for source in "$root"/stage/core/fuzz/fuzz_*.cpp; do targets+=("$(basename "${source%.cpp}")"); done
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXOVA_FUZZ=ON -DLEXOVA_ASSETS=OFF -DLEXOVA_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-fuzz" --target "${targets[@]}"
for fuzzer in "$root"/build-fuzz/stage/core/fuzz/fuzz_*; do
  [[ -x "$fuzzer" ]] || continue
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  work="$root/build-fuzz/corpus/$name"; mkdir -p "$work"
  echo "-- fuzz $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$work" "$root/stage/core/fuzz/corpus/$name" 2>&1 | tail -n 12
done
