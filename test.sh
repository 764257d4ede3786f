#!/usr/bin/env bash
# Sets up what is missing, builds everything with the address and
# undefined-behaviour sanitizers and warnings as errors, and runs every test.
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
