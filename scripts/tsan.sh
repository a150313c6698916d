#!/usr/bin/env bash
# Builds and runs the tests of the code that runs on more than one thread (the ads SDK, which
# reports from its own thread, and the wrappers that take its reports) under ThreadSanitizer,
# in build-tsan. Only these test programs are built there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build_dir="$root/build-tsan"
targets=(ads_tests fennick_ad_tests)
extra=()
if [ -n "${CI:-}" ]; then
  # As in scripts/build.sh: line tables only.
  extra+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DLARKMOOR_WERROR=ON -DLARKMOOR_TSAN=ON -DLARKMOOR_BENCHMARKS=OFF "${extra[@]}"
fi
cmake --build "$build_dir" --target "${targets[@]}"
export SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}
"$build_dir/tests/Packages/Ads/ads_tests"
"$build_dir/tests/FennickFramework/Ad/fennick_ad_tests"
