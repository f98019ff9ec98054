#!/usr/bin/env bash
# perf.sh [BUILD_DIR]: builds lexova-perf and what it runs on (the program directory with the
# control, pictures and sounds) and prints the program's figures: start-up time to the first
# painted frame of each game window, the CPU share while a game plays at 25 ticks a second, the
# median and spread of the tick period, and peak memory; then the play figures again in a
# 1920 x 1080 window (maximised on a full-HD screen, the stage scaled up); then classview-perf (a
# separate program): a school of 40 players x 1000 games read, the class tables filled, the
# CSV export and the Class Progress window opened. Offscreen; nothing passes or fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target lexova-perf classview-perf
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$dir/tests/lexova-perf"
"$dir/tests/lexova-perf" --size=1920x1080
"$dir/tests/classview-perf"
