#!/usr/bin/env bash
# Runs the app's window under Xvfb, resting on the mode choice for 10 s, and prints the share of
# one core it used meanwhile. A still screen should cost next to nothing.
# BUILD_DIR selects the build (default build/); SECONDS_AT_REST the length of the measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[[ "$build" = /* ]] || build="$(pwd)/$build"
bin="$build/vesk"
rest=${SECONDS_AT_REST:-10}
[ -x "$bin" ] || { echo "no $bin: build first (bash tools/build.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A first start, headless, accepts the terms: the window then opens straight on "mode".
printf 'wait 150\ntap 270 880\nwait 90\n' > "$work/accept.txt"
"$bin" --script "$work/accept.txt" --storage "$work/storage" --out "$work/frames" --size 540x960 >/dev/null 2>&1

export SDL_AUDIODRIVER=dummy GSK_RENDERER=cairo LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1
export BIN="$bin" WORK="$work" REST="$rest"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  "$BIN" --storage "$WORK/storage" --size 540x960 >"$WORK/window.log" 2>&1 &
  pid=$!
  # Start-up (splash, service checks, model downloads) settles first.
  sleep 6
  ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
  before=$(ticks)
  sleep "$REST"
  after=$(ticks)
  kill "$pid"
  sleep 1
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v d="$((after - before))" -v hz="$hz" -v s="$REST" \
    "BEGIN { cpu = d / hz; printf \"at rest on mode: %.2f s of CPU in %d s = %.1f%% of one core\\n\", cpu, s, 100 * cpu / s }"
' 2>&1 | grep -v "dbus-daemon"
