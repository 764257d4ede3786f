#!/usr/bin/env bash
# Sets up what is missing, builds the game and tindora-sim, and starts the
# game. Extra arguments go to the game (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINDORA_BUILD_TESTS=OFF -DTINDORA_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tindora tindora-sim
exec build/app/tindora "$@"
