#!/usr/bin/env bash
# Builds everything that changed and runs every test.
# LARKMOOR_SANITIZE=1 runs the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
build_dir="$root/build"
[ "${LARKMOOR_SANITIZE:-0}" = "1" ] && build_dir="$root/build-asan"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 600
