#!/usr/bin/env bash
# The main job's run, in a Wine environment that is already set up (main-job.sh
# sets it up; the tests run this under the test run's): the stand-in AutoCAD
# runs the job's script from the modules' folder BINDIR, then
# main-job-report.py draws the drawings, says where everything is and fails
# when the workflow failed.
# Usage: main-job-run.sh [--check] BINDIR
#   --check  only checks the script and the output folder (nothing is written)
# Environment: SCRIPT (default the workflow script), OUT_DIR (default
# BINDIR/../../main-job), HOSTSRV_OPTIONS (added to every HOSTSRV START of the
# script, e.g. an injected failure "--fail SetStringValue /Part/Package/PartList
# result 1"); WINE and the prefix's variables as wine-env.sh exports them.
# The job writes only its own files into OUT_DIR (made when missing); whatever
# else the folder holds is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
check_only=
if [ "${1:-}" = --check ]; then
  check_only=1
  shift
fi
bin=$(realpath -m "$1")
script=$(realpath -m "${SCRIPT:-$root/data/scripts/project-workflow.scr}")
out=$(realpath -m "${OUT_DIR:-$bin/../../main-job}")

fail() {
  echo "main job: $*" >&2
  exit 1
}

[ -f "$script" ] && [ -r "$script" ] || fail "no script $script (SCRIPT names a script for the stand-in AutoCAD)"
[ ! -e "$out" ] || [ -d "$out" ] || fail "OUT_DIR $out is not a folder"
# The host script quotes the folders' paths; Windows paths hold no double quote.
case "$out$bin" in *'"'*) fail "the paths of OUT_DIR and BUILD_DIR must not hold a double quote" ;; esac
winpath() { /usr/bin/python3 -c 'import os, sys; print("Z:" + os.path.abspath(sys.argv[1]).replace("/", "\\"))' "$1"; }
# What the script leaves in the output folder: its drawings (each SAVE there),
# project files, the usage statistics and the host server's record files.
outputs=$(/usr/bin/python3 "$here/main-job-script.py" "$script" /dev/null "$(winpath "$bin")" "$(winpath "$out")") ||
  fail "the script $script cannot be read"
grep -q '^drawing ' <<<"$outputs" ||
  fail "the script $script saves no drawing into the output folder (a line SAVE \"@OUT@\\NAME.dxf\")"
[ -z "$check_only" ] || exit 0

mkdir -p "$out"
job=$out/job.scr
transcript=$out/transcript.txt
host_output=$out/host-output.txt
# This job's own files from an earlier run go, so that none is taken for this run's.
rm -f -- "$job" "$transcript" "$out/events.txt" "$out/dialogs.txt" "$out/drawing-dump.txt" "$host_output" \
  "$out/plugin-log.txt"
while read -r kind name _; do
  case $kind in
    drawing) rm -f -- "$out/$name" "$out/${name%.*}.png" ;;
    project | record | state) rm -f -- "$out/$name" ;;
    stats) rm -f -- "$out/$name/statistics.jsonl" ;;
  esac
done <<<"$outputs"

/usr/bin/python3 "$here/main-job-script.py" "$script" "$job" "$(winpath "$bin")" "$(winpath "$out")" \
  "${HOSTSRV_OPTIONS:-}" >/dev/null

# The job starts from the plug-in's default settings: what an earlier run in
# the build's Wine prefix chose (a test picks a fixture database) is forgotten.
"$WINE" reg delete 'HKCU\Software\Kerlo' /f >/dev/null 2>&1 </dev/null || true

# The plug-in logs beside the host program, into the file the test programs
# there share: the report copies what this run adds.
log_size=$(stat -c %s "$bin/pdbg_log.txt" 2>/dev/null || echo 0)

echo "main job: running the stand-in AutoCAD with $script${HOSTSRV_OPTIONS:+ (host server options: $HOSTSRV_OPTIONS)}"
cd "$out"
timeout 300 "$WINE" "$bin/acadhost.exe" --script "$(winpath "$job")" \
  --transcript "$(winpath "$transcript")" --events "$(winpath "$out/events.txt")" \
  --dialogs "$(winpath "$out/dialogs.txt")" --dump "$(winpath "$out/drawing-dump.txt")" >"$host_output" 2>&1 </dev/null &
# Waited for so that a kill of this script ends the host program too.
child=$!
trap 'kill "$child" 2>/dev/null; exit 143' TERM HUP
trap 'kill "$child" 2>/dev/null; exit 130' INT
rc=0
wait "$child" || rc=$?
trap - TERM HUP INT

exec /usr/bin/python3 -B "$here/main-job-report.py" "$script" "$out" "$bin" "$rc" "$log_size"
