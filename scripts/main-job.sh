#!/usr/bin/env bash
# The main job: set-up and build as for the tests, then the stand-in AutoCAD
# loads the loader by its full path and runs a script (default
# data/scripts/project-workflow.scr: one product of each kind placed with
# labels and a summary, exported into a project file, imported into the
# stand-in host product), saves the drawings as DXF and draws each as PNG with
# ezdxf; it prints where the drawings, their pictures, the project file and
# the host's record of the imported parts are.
# Environment: BUILD_DIR, DEPS_DIR (as for test.sh), SCRIPT (default the
# workflow script), OUT_DIR (default $BUILD_DIR/main-job).
# The job writes only its own files into OUT_DIR (made when missing); whatever
# else the folder holds is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
script=$(realpath -m "${SCRIPT:-$root/data/scripts/project-workflow.scr}")
out=$(realpath -m "${OUT_DIR:-$BUILD_DIR/main-job}")
bin=$BUILD_DIR/kerlo/bin

fail() {
  echo "main job: $*" >&2
  exit 1
}

# The script and the folders are checked before anything is installed, built or written.
[ -f "$script" ] && [ -r "$script" ] || fail "no script $script (SCRIPT names a script for the stand-in AutoCAD)"
[ ! -e "$out" ] || [ -d "$out" ] || fail "OUT_DIR $out is not a folder"
# The host script quotes the folders' paths; Windows paths hold no double quote.
case "$out$bin" in *'"'*) fail "the paths of OUT_DIR and BUILD_DIR must not hold a double quote" ;; esac
winpath() { /usr/bin/python3 -c 'import os, sys; print("Z:" + os.path.abspath(sys.argv[1]).replace("/", "\\"))' "$1"; }
# What the script leaves in the output folder: its drawings (each SAVE there),
# project files and the host server's record files (main-job-script.py).
outputs=$(/usr/bin/python3 "$here/main-job-script.py" "$script" /dev/null "$(winpath "$bin")" "$(winpath "$out")") ||
  fail "the script $script cannot be read"
named() { printf '%s\n' "$outputs" | sed -n "s/^$1 //p"; }
drawings=$(named drawing)
[ -n "$drawings" ] || fail "the script $script saves no drawing into the output folder (a line SAVE \"@OUT@\\NAME.dxf\")"

"$here/setup.sh"
"$here/build.sh"

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"

mkdir -p "$out"
job=$out/job.scr
transcript=$out/transcript.txt
events=$out/events.txt
dialogs=$out/dialogs.txt
dump=$out/drawing-dump.txt
host_output=$out/host-output.txt
# This job's own files from an earlier run go, so that none is taken for this run's.
rm -f -- "$job" "$transcript" "$events" "$dialogs" "$dump" "$host_output"
while read -r kind name; do
  if [ -n "$name" ]; then rm -f -- "$out/$name"; fi
  if [ "$kind" = drawing ]; then rm -f -- "$out/${name%.*}.png"; fi
done <<<"$outputs"

/usr/bin/python3 "$here/main-job-script.py" "$script" "$job" "$(winpath "$bin")" "$(winpath "$out")" >/dev/null

echo "main job: running the stand-in AutoCAD with $script"
rc=0
cd "$out"
wine_env_run timeout 300 "$WINE" "$bin/acadhost.exe" --script "$(winpath "$job")" \
  --transcript "$(winpath "$transcript")" --events "$(winpath "$events")" \
  --dialogs "$(winpath "$dialogs")" --dump "$(winpath "$dump")" >"$host_output" 2>&1 || rc=$?

echo
while read -r name; do
  echo "Drawing (DXF):           $out/$name"
  echo "Picture of it (PNG):     $out/${name%.*}.png"
done <<<"$drawings"
while read -r name; do
  if [ -n "$name" ]; then echo "Project file (ZIP):      $out/$name"; fi
done <<<"$(named project)"
while read -r name; do
  [ -n "$name" ] || continue
  parts=$(grep -c '^part'$'\t' "$out/$name" 2>/dev/null || true)
  echo "Host's imported parts:   $out/$name (${parts:-0} parts, their geometry, product data and values)"
done <<<"$(named state)"
while read -r name; do
  if [ -n "$name" ]; then echo "Host's recorded calls:   $out/$name"; fi
done <<<"$(named record)"
echo "Command-line transcript: $transcript"
echo "Log:                     $bin/pdbg_log.txt (written when the plug-in reports something)"
echo "Host events, dialogs:    $events, $dialogs"
if [ "$rc" -ne 0 ]; then
  fail "the stand-in AutoCAD ended with $rc; see $host_output"
fi
while read -r name; do
  drawing=$out/$name
  picture=$out/${name%.*}.png
  [ -f "$drawing" ] || fail "the stand-in AutoCAD ended with 0 but wrote no drawing $drawing; see $host_output"
  draw_rc=0
  /usr/bin/python3 -m ezdxf draw -o "$picture" "$drawing" >>"$host_output" 2>&1 || draw_rc=$?
  [ "$draw_rc" -eq 0 ] && [ -f "$picture" ] || fail "ezdxf could not draw $drawing (exit $draw_rc); see $host_output"
done <<<"$drawings"
while read -r name; do
  if [ -n "$name" ] && [ ! -f "$out/$name" ]; then
    fail "the script names the project file $out/$name, but there is none; see $transcript"
  fi
done <<<"$(named project)"
echo "main job: done; the drawings are in $out"
