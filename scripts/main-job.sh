#!/usr/bin/env bash
# The main job: set-up and build as for the tests, then the stand-in AutoCAD
# loads the loader by its full path and places the products of a script
# (data/scripts/add-hood.scr: the hood dialog answered, an insertion point and
# a rotation), saves the drawing as DXF and draws it as PNG with ezdxf.
# Environment: BUILD_DIR, DEPS_DIR (as for test.sh), SCRIPT (default the hood
# script), OUT_DIR (default $BUILD_DIR/main-job).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
script=$(realpath -m "${SCRIPT:-$root/data/scripts/add-hood.scr}")
out=$(realpath -m "${OUT_DIR:-$BUILD_DIR/main-job}")

"$here/setup.sh"
"$here/build.sh"

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"

bin=$BUILD_DIR/kerlo/bin
rm -rf "$out"
mkdir -p "$out"
winpath() { /usr/bin/python3 -c 'import os, sys; print("Z:" + os.path.abspath(sys.argv[1]).replace("/", "\\"))' "$1"; }
# The script names the modules' folder and the output folder by placeholders.
/usr/bin/python3 - "$script" "$out/job.scr" "$(winpath "$bin")" "$(winpath "$out")" <<'PY'
import sys
source, target, bindir, outdir = sys.argv[1:5]
with open(source, encoding="utf-8") as f:
    text = f.read()
with open(target, "w", encoding="utf-8") as f:
    f.write(text.replace("@BIN@", bindir).replace("@OUT@", outdir))
PY

echo "main job: running the stand-in AutoCAD with $script"
rc=0
(cd "$out" && timeout 300 "$WINE" "$bin/acadhost.exe" --script "$(winpath "$out/job.scr")" \
   --transcript "$(winpath "$out/transcript.txt")" --events "$(winpath "$out/events.txt")" \
   --dialogs "$(winpath "$out/dialogs.txt")" --dump "$(winpath "$out/drawing-dump.txt")" \
   </dev/null >"$out/host-output.txt" 2>&1) || rc=$?

drawing=$out/add-hood.dxf
picture=$out/add-hood.png
if [ -f "$drawing" ]; then
  /usr/bin/python3 -m ezdxf draw -o "$picture" "$drawing" >/dev/null
fi

echo
echo "Drawing (DXF):           $drawing"
echo "Picture of it (PNG):     $picture"
echo "Command-line transcript: $out/transcript.txt"
echo "Log:                     $bin/pdbg_log.txt (written when the plug-in reports something)"
echo "Host events, dialogs:    $out/events.txt, $out/dialogs.txt"
if [ "$rc" -ne 0 ] || [ ! -f "$drawing" ]; then
  echo "main job: the stand-in AutoCAD ended with $rc; see $out/host-output.txt" >&2
  exit 1
fi
