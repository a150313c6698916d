#!/usr/bin/env bash
# Installs what is missing, configures once and builds incrementally.
# LARKMOOR_SANITIZE=1 builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
# Extra arguments are build targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

build_dir="$root/build"
sanitize=OFF
benchmarks=ON
if [ "${LARKMOOR_SANITIZE:-0}" = "1" ]; then
  # The sanitizer build runs the tests; benchmarks are measured in the plain build only.
  build_dir="$root/build-asan"
  sanitize=ON
  benchmarks=OFF
fi
extra=()
if [ -n "${CI:-}" ]; then
  # CI keeps only the line tables (all that stack traces and sanitizer reports read): much less
  # to compile, write and link than full debug information.
  extra+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DLARKMOOR_WERROR=ON -DLARKMOOR_SANITIZE=$sanitize -DLARKMOOR_BENCHMARKS=$benchmarks "${extra[@]}"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" "${targets[@]}"
