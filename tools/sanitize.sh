#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UBSan into ASAN_BUILD_DIR (default build-asan) and
# runs the non-GUI ones with LeakSanitizer on: any report, a leak included, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/setup.sh
jobs=${JOBS:-$(nproc)}
asan_dir=${ASAN_BUILD_DIR:-build-asan}
# Debug at -O1, so that it stays quick; one report stops the program.
san="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG="$san" -DCMAKE_CXX_FLAGS_DEBUG="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# Only what the non-GUI tests run: their programs, the app and the social stand-in.
targets=$(ninja -C "$asan_dir" -t targets all |
  sed -n 's/^\(tests\/test_[a-z0-9_]*\|vesk\|tests\/vesk-social-standin\): CXX_EXECUTABLE_LINKER.*/\1/p' |
  grep -v '_gui$')
# Programs the build runs itself are not checked for leaks.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$asan_dir" --target $targets -- -j"$jobs"
cd "$asan_dir"
export SDL_AUDIODRIVER=dummy GSK_RENDERER=cairo LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:exitcode=23"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --output-on-failure -LE gui -E '^test_runtime_gl$' -j"$jobs"
# The 3D context-loss tests terminate EGL displays; Mesa's driver then unloads and the blocks it
# keeps are reported from a module that is gone, so no suppression can name it. Those tests are
# checked for memory errors and undefined behaviour without the leak check; the other 3D tests
# with it.
DISPLAY= WAYLAND_DISPLAY= tests/test_runtime_gl --gtest_filter='-ContextLoss.*'
DISPLAY= WAYLAND_DISPLAY= ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" tests/test_runtime_gl --gtest_filter='ContextLoss.*'
