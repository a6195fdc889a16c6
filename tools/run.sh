#!/usr/bin/env bash
# Sets up, builds the app alone (its assets are in the tree) and runs it: a window when a
# display is there, else headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh vesk >&2
exec "${BUILD_DIR:-build}/vesk" "$@"
