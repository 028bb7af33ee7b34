#!/usr/bin/env bash
# Installs what the build needs, builds the launcher and starts the sample pack
# and plays it from the home page (see README for the options).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target candy
./build/candy "$@"
