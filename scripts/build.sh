#!/usr/bin/env bash
# Configures (once) and builds the project for the Windows target.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
bin=$BUILD_DIR/kerlo
if [ ! -f "$bin/build.ninja" ]; then
  cmake -S "$root" -B "$bin" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DKERLO_DEPS_PREFIX="$DEPS_DIR/prefix" >/dev/null
fi
cmake --build "$bin" -j "${JOBS:-$(nproc)}"
