#!/usr/bin/env bash
# Sets up the machine (Debian packages) and builds into build/ (Release): everything, or only
# the targets named as arguments (tools/run.sh names the app alone).
# BUILD_TYPE=Debug for a debug build; BUILD_DIR to build elsewhere; JOBS to run fewer compilers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-Release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build "$BUILD_DIR" --target "$@" -- -j"${JOBS:-$(nproc)}"
else
  cmake --build "$BUILD_DIR" -- -j"${JOBS:-$(nproc)}"
fi
