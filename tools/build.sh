#!/usr/bin/env bash
# Sets up the machine (Debian packages) and builds everything into build/ (Release).
# BUILD_TYPE=Debug for a debug build; BUILD_DIR to build elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-Release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" >/dev/null
cmake --build "$BUILD_DIR" -- -j"$(nproc)"
