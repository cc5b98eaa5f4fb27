#!/usr/bin/env bash
# Builds everything and runs every test under Wine. Set-up is done on the first run
# (as root on a fresh machine); later runs only rebuild what changed and test.
# Environment: BUILD_DIR (default build), DEPS_DIR (default $BUILD_DIR/deps),
# CTEST_ARGS (extra arguments for ctest, e.g. "-R Registry").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
"$here/setup.sh"

"$here/build.sh"

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"
jobs=${JOBS:-$(nproc)}
# shellcheck disable=SC2086
# A test program that Wine, now and then under load, ends before its main()
# runs (no output at all) is given one more start; a test that fails twice fails.
ctest --test-dir "$BUILD_DIR/kerlo" --output-on-failure -j "$jobs" --repeat until-pass:2 ${CTEST_ARGS:-}
