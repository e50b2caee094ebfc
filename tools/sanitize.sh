#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (g++, RelWithDebInfo) and runs
# every test there without a display. Any sanitizer report fails the test it
# comes from. For developers; ./test.sh does not run it.
#   tools/sanitize.sh              # build and run the whole suite
#   tools/sanitize.sh -R FileIo    # extra arguments go to ctest
# Build jobs: MARVOLANT_JOBS (all cores unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${MARVOLANT_JOBS:-$(nproc)}

# g++ leaves float-cast-overflow (a double too large for its integer) out of
# undefined, so it is named; no report recovers.
sanitizers="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"
# Test discovery and the picture rendering run the built programs during the
# build, so the sanitizers' options hold from here on.
supp="$PWD/tools/sanitize"
export ASAN_OPTIONS="suppressions=$supp/asan.supp:detect_leaks=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOLANT_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
cmake --build build-asan -j"$jobs"
cd build-asan
# A pattern that matches no test fails rather than passing on nothing.
ctest --output-on-failure --no-tests=error --timeout 300 -j"$jobs" "$@"
