#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder (./build-sanitize, or $BUILD_DIR) and runs every test there.
# Run it before landing a change to the database stand-in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-sanitize}"
jobs="${JOBS:-$(nproc)}"
source "$root/scripts/configure.sh"
configure "$build" -DKV_SANITIZE=ON
cmake --build "$build" -j "$jobs"
# A report fails the test that caused it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}"
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
