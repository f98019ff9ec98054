#!/usr/bin/env bash
# bench.sh [BUILD_DIR]: builds the benchmark programs (Release) and runs each one. They print
# their figures and the ratios against the libraries they are compared with; nothing passes or
# fails. Add a program by appending its path in the build tree to `benchmarks`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-bench}
benchmarks=(
  stage/core/bench/bench_gif_decode
  stage/core/bench/bench_compose
  stage/control/bench/bench_paint
  stage/control/bench/bench_music
)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXOVA_BENCHMARKS=ON \
  -DLEXOVA_ASSETS=OFF >/dev/null
targets=()
for program in "${benchmarks[@]}"; do targets+=("$(basename "$program")"); done
cmake --build "$dir" --target "${targets[@]}"
for program in "${benchmarks[@]}"; do
  echo "== $(basename "$program")"
  "$dir/$program"
done
