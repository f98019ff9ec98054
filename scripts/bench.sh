#!/usr/bin/env bash
# bench.sh [BUILD_DIR]: builds the Google Benchmark programs and runs each one, printing figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-bench}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXOVA_BENCHMARKS=ON \
  -DLEXOVA_ASSETS=OFF >/dev/null
# Every benchmark program is a target whose name ends in _bench.
mapfile -t targets < <(cmake --build "$dir" --target help | sed -n 's/^\([A-Za-z0-9_]*_bench\):.*/\1/p')
cmake --build "$dir" --target "${targets[@]}"
for target in "${targets[@]}"; do
  program=$(find "$dir" -type f -executable -name "$target" | head -n 1)
  echo "== $target"
  "$program" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
done
