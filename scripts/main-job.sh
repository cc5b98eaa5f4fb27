#!/usr/bin/env bash
# The main job: set-up and build as for the tests, then the stand-in AutoCAD
# loads the loader by its full path and places the products of a script
# (data/scripts/add-hood.scr: the hood dialog answered, an insertion point and
# a rotation), saves the drawing as DXF and draws it as PNG with ezdxf.
# Environment: BUILD_DIR, DEPS_DIR (as for test.sh), SCRIPT (default the hood
# script), OUT_DIR (default $BUILD_DIR/main-job).
# The job writes only its own files into OUT_DIR (made when missing); whatever
# else the folder holds is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
script=$(realpath -m "${SCRIPT:-$root/data/scripts/add-hood.scr}")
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
# The drawing is the file the script's last SAVE writes into the output folder.
drawing_name=$(/usr/bin/python3 - "$script" <<'PY'
import re, sys
with open(sys.argv[1], encoding="utf-8") as f:
    names = [m.group(1) for m in re.finditer(r'^\s*SAVE\s+"@OUT@\\([^"\\/]+)"\s*$', f.read(), re.M | re.I)]
print(names[-1] if names else "")
PY
)
[ -n "$drawing_name" ] || fail "the script $script saves no drawing into the output folder (a line SAVE \"@OUT@\\NAME.dxf\")"

"$here/setup.sh"
"$here/build.sh"

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"

mkdir -p "$out"
drawing=$out/$drawing_name
picture=$out/${drawing_name%.*}.png
job=$out/job.scr
transcript=$out/transcript.txt
events=$out/events.txt
dialogs=$out/dialogs.txt
dump=$out/drawing-dump.txt
host_output=$out/host-output.txt
# This job's own files from an earlier run go, so that none is taken for this run's.
rm -f -- "$drawing" "$picture" "$job" "$transcript" "$events" "$dialogs" "$dump" "$host_output"

winpath() { /usr/bin/python3 -c 'import os, sys; print("Z:" + os.path.abspath(sys.argv[1]).replace("/", "\\"))' "$1"; }
# The script names the modules' folder and the output folder by placeholders.
/usr/bin/python3 - "$script" "$job" "$(winpath "$bin")" "$(winpath "$out")" <<'PY'
import sys
source, target, bindir, outdir = sys.argv[1:5]
with open(source, encoding="utf-8") as f:
    text = f.read()
with open(target, "w", encoding="utf-8") as f:
    f.write(text.replace("@BIN@", bindir).replace("@OUT@", outdir))
PY

echo "main job: running the stand-in AutoCAD with $script"
rc=0
cd "$out"
wine_env_run timeout 300 "$WINE" "$bin/acadhost.exe" --script "$(winpath "$job")" \
  --transcript "$(winpath "$transcript")" --events "$(winpath "$events")" \
  --dialogs "$(winpath "$dialogs")" --dump "$(winpath "$dump")" >"$host_output" 2>&1 || rc=$?

echo
echo "Drawing (DXF):           $drawing"
echo "Picture of it (PNG):     $picture"
echo "Command-line transcript: $transcript"
echo "Log:                     $bin/pdbg_log.txt (written when the plug-in reports something)"
echo "Host events, dialogs:    $events, $dialogs"
if [ "$rc" -ne 0 ]; then
  fail "the stand-in AutoCAD ended with $rc; see $host_output"
fi
[ -f "$drawing" ] || fail "the stand-in AutoCAD ended with 0 but wrote no drawing $drawing; see $host_output"
draw_rc=0
/usr/bin/python3 -m ezdxf draw -o "$picture" "$drawing" >>"$host_output" 2>&1 || draw_rc=$?
[ "$draw_rc" -eq 0 ] && [ -f "$picture" ] || fail "ezdxf could not draw $drawing (exit $draw_rc); see $host_output"
echo "main job: done; the drawing is $drawing"
