#!/usr/bin/env bash
# Builds everything and runs every test under Wine. Set-up is done on the first run
# (as root on a fresh machine); later runs only rebuild what changed and test.
# Environment: BUILD_DIR (default build), DEPS_DIR (default $BUILD_DIR/deps),
# CTEST_ARGS (extra arguments for ctest, e.g. "-R Registry"), JOBS.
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

# The launcher that runs the test programs (cmake/wine-launch.py) starts a
# program again only when Wine ended it before its main ran, and writes each
# such restart here; the run ends by saying how many there were.
export KERLO_RESTART_LOG=$BUILD_DIR/kerlo/Testing/restarts.txt
mkdir -p "$(dirname "$KERLO_RESTART_LOG")"
: >"$KERLO_RESTART_LOG"

rc=0
# shellcheck disable=SC2086
wine_env_run ctest --test-dir "$BUILD_DIR/kerlo" --output-on-failure --no-tests=error -j "$jobs" ${CTEST_ARGS:-} || rc=$?

restarts=$(grep -c '^restart ' "$KERLO_RESTART_LOG" || true)
if [ "$restarts" -eq 0 ]; then
  echo "test run: no test program was started again (none ended before its main ran)"
else
  echo "test run: $restarts test program start(s) repeated because Wine ended the program before its main ran" \
       "(no output or Wine could not set up the process, non-zero exit); Wine's err: lines follow each:"
  cat "$KERLO_RESTART_LOG"
fi
exit "$rc"
