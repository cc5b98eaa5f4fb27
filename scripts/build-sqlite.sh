#!/usr/bin/env bash
# Builds SQLite for the Windows target, for the benchmarks only (velmo_bench
# measures the record database against it in the same run); no module links it.
# Source: Debian's sqlite3 source package (Debian's patches applied). Its single-file
# form sqlite3.c is generated natively (this needs tclsh), then compiled with the
# cross compiler at -O2 into SQLITE_DIR/lib/libsqlite3.a and SQLITE_DIR/include.
# Environment: BUILD_DIR (default build), DEPS_DIR (default $BUILD_DIR/deps),
# SQLITE_DIR (default $DEPS_DIR/sqlite). Cheap when already built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
SQLITE_DIR=$(realpath -m "${SQLITE_DIR:-$DEPS_DIR/sqlite}")
stamp=$SQLITE_DIR/.built-v1
[ -f "$stamp" ] && exit 0

if ! command -v tclsh >/dev/null; then
  echo "setup: installing tcl (generates SQLite's single-file source)"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends tcl >/dev/null
fi

src_dir=$SQLITE_DIR/src
mkdir -p "$src_dir"
. "$here/debian-source.sh"
fetch_source sqlite3 'sqlite3-*/'
sqlite_src=$(ls -d "$src_dir"/sqlite3-*/ | head -1)

echo "setup: generating sqlite3.c"
gen=$SQLITE_DIR/gen
rm -rf "$gen"
mkdir -p "$gen"
(cd "$gen" && "$sqlite_src/configure" --disable-tcl >/dev/null && make -j "${JOBS:-$(nproc)}" sqlite3.c >/dev/null)

echo "setup: building SQLite for the target"
mkdir -p "$SQLITE_DIR/lib" "$SQLITE_DIR/include"
x86_64-w64-mingw32-gcc-posix -O2 -w -DSQLITE_THREADSAFE=1 -c "$gen/sqlite3.c" -o "$gen/sqlite3.o"
rm -f "$SQLITE_DIR/lib/libsqlite3.a"
x86_64-w64-mingw32-ar rcs "$SQLITE_DIR/lib/libsqlite3.a" "$gen/sqlite3.o"
cp "$gen/sqlite3.h" "$SQLITE_DIR/include/"
touch "$stamp"
