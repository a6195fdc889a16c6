#!/usr/bin/env bash
# Sets up, builds and runs the app: a window when a display is there, else headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh >&2
exec "${BUILD_DIR:-build}/vesk" "$@"
