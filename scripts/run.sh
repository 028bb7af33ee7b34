#!/usr/bin/env bash
# Installs what the build needs, builds the launcher and starts the sample pack
# and plays it from the home page (see README for the options).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A build folder of its own: the test command's folder holds the developer
# tools, which the game the README describes leaves out.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANDY_DEV_TOOLS=OFF -DCANDY_TESTS=OFF -DCANDY_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target candy
exec ./build-run/candy "$@"
