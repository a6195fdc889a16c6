#!/usr/bin/env bash
# Sets up, builds and runs every test. GUI and web-view tests (label "gui") run under Xvfb.
# Then the non-GUI tests run once more under the sanitizers (tools/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/build.sh
cd "${BUILD_DIR:-build}"
export SDL_AUDIODRIVER=dummy
export GSK_RENDERER=cairo
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
jobs=$(nproc)
ctest --output-on-failure -LE gui -j"$jobs"
# One private X server for the GUI tests, and a private session bus for the web views.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- ctest --output-on-failure -L gui -j"$jobs"

bash "$root/tools/sanitize.sh"
