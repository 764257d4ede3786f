#!/usr/bin/env bash
# Sets up what is missing, builds everything with the address and
# undefined-behaviour sanitizers and warnings as errors, and runs every test;
# then runs the simulator's tests once more under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --test
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTINDORA_SANITIZE=ON -DTINDORA_WERROR=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

# The simulator's worker threads under the thread sanitizer: only its tests,
# in a build folder of their own.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTINDORA_TSAN=ON -DTINDORA_WERROR=ON \
  -DTINDORA_BUILD_APP=OFF -DTINDORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target sim_tests
TSAN_OPTIONS="halt_on_error=1" build-tsan/tests/sim/sim_tests --gtest_brief=1
