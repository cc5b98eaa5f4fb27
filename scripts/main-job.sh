#!/usr/bin/env bash
# The main job: set-up and build as for the tests, then the stand-in AutoCAD
# loads the loader by its full path and runs a script (default
# data/scripts/project-workflow.scr: one product of each kind placed with
# labels and a summary, exported into a project file, imported into the
# stand-in host product), saves the drawings as DXF and draws each as PNG with
# ezdxf; it prints where the drawings, their pictures, the project file and
# the host's record of the imported parts are, and fails (exit 1, a line for
# each reason) when the workflow failed (main-job-run.sh, main-job-report.py).
# Environment: BUILD_DIR, DEPS_DIR (as for test.sh), SCRIPT (default the
# workflow script), OUT_DIR (default $BUILD_DIR/main-job), HOSTSRV_OPTIONS
# (added to every start of the host server, e.g. an injected failure).
# The job writes only its own files into OUT_DIR (made when missing); whatever
# else the folder holds is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
export OUT_DIR=$(realpath -m "${OUT_DIR:-$BUILD_DIR/main-job}")
bin=$BUILD_DIR/kerlo/bin

# The script and the folders are checked before anything is installed, built or written.
"$here/main-job-run.sh" --check "$bin"

"$here/setup.sh"
"$here/build.sh"

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"
wine_env_run "$here/main-job-run.sh" "$bin"
