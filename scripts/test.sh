#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs the test suites.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The developer tools are off in a release build; their tests run here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANDY_TESTS=ON -DCANDY_BENCH=ON -DCANDY_DEV_TOOLS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
