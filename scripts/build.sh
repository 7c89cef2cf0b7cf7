#!/usr/bin/env bash
# Configures and builds the whole tree in ./build (or $BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-$(nproc)}"
source "$root/scripts/configure.sh"
configure "$build"
cmake --build "$build" -j "$jobs"
