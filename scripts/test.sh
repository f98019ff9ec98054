#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the browser build's checks in Chromium, the
# packages' review (lexova-web too, from the browser build's site), then the fuzzers for a
# bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)

echo "== build and test"
"$root/scripts/build.sh" "$root/build"
# The packages are reviewed once the browser build's site is there (below).
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" -LE package

echo "== build and test under ASan and UBSan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$root/scripts/build.sh" "$root/build-asan" -DLEXOVA_SANITIZE=ON -DLEXOVA_BENCHMARKS=OFF \
  -DLEXOVA_PROGRAM_DIR="$root/build-asan/program"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

echo "== browser build, checked in headless Chromium"
"$root/scripts/web.sh" --test

echo "== the packages, lexova-web with the site just built"
"$root/scripts/build.sh" "$root/build" -DLEXOVA_WEB_SITE_DIR="$root/build-web/site"
ctest --test-dir "$root/build" --output-on-failure -L package

echo "== fuzz"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
