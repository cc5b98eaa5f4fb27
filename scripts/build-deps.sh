#!/usr/bin/env bash
# Builds TinyXML, minizip and GoogleTest for the Windows target into DEPS_DIR/prefix.
# Usage: build-deps.sh SRC_DIR DEPS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
src_dir=$1
deps_dir=$2
prefix=$deps_dir/prefix
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

tinyxml_src=$(ls -d "$src_dir"/tinyxml-*/ | head -1)
zlib_src=$(ls -d "$src_dir"/zlib-*/ | head -1)

echo "setup: building TinyXML and minizip for the target"
cmake -S "$root/cmake/deps" -B "$deps_dir/build-libs" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DTINYXML_SRC="$tinyxml_src" -DZLIB_SRC="$zlib_src" >/dev/null
cmake --build "$deps_dir/build-libs" -j "$jobs" >/dev/null
cmake --install "$deps_dir/build-libs" >/dev/null

echo "setup: building GoogleTest for the target"
cmake -S /usr/src/googletest -B "$deps_dir/build-gtest" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON \
  -Dgtest_disable_pthreads=ON >/dev/null
cmake --build "$deps_dir/build-gtest" -j "$jobs" >/dev/null
cmake --install "$deps_dir/build-gtest" >/dev/null
