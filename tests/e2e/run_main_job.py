#!/usr/bin/python3
"""Runs the main job's run (scripts/main-job-run.sh) as a user would and
checks how it ends and what it says.

Usage: run_main_job.py CASE BINDIR OUTDIR

The test run's Wine environment is used (WINE, WINEPREFIX, DISPLAY). Each
case sets the job's options (and settings an earlier run left behind) and
names its exit code and lines its output must hold.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RUN = os.path.join(ROOT, "scripts", "main-job-run.sh")
SETTINGS_KEY = r"HKCU\Software\Kerlo\Kerlo\General\Settings"

# case: (job options, settings left in the prefix, exit code, lines of its output)
CASES = {
    # The host refuses the blocks' packages: the plug-in reports it, and the
    # host's record lacks the package the project file asked for.
    "refused-package": ({"HOSTSRV_OPTIONS": "--fail SetStringValue /Part/Package/PartList result 1"}, {}, 1,
                        ["main job: FAILED: the plug-in reported a failure: Kerlo Tarnvik plugin: Can't import block",
                         "main job: FAILED: the host's record %(out)s/host-state.txt has no package for block 1 of"
                         " project.zip"]),
    # The script stops before its second SAVE.
    "unsaved-drawing": ({"SCRIPT": os.path.join(HERE, "main-job", "unsaved-drawing.scr")}, {}, 1,
                        ["main job: FAILED: the stand-in AutoCAD stopped the script (exit 1): acadhost: unknown"
                         " command KerloNoSuchCommand",
                         "main job: FAILED: the script's SAVE \"@OUT@\\second.dxf\" wrote no drawing %(out)s/second.dxf"]),
    # A test left the plug-in on a fixture database: the job starts from the
    # default settings all the same and places the sample's first hood.
    "settings-left-behind": ({}, {"TK_DB_Local_Name": r"%(bin)s\fixtures\Kerlo_ansi.zvd"}, 0,
                             ["main job: done; the drawings are in %(out)s",
                              "main job: imported.dxf holds only the texts the import brought back; the 5 imported"
                              " parts are in the host product, listed in %(out)s/host-state.txt"]),
}


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def main():
    case, bindir, out = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    options, settings, code, expected = CASES[case]
    names = {"out": out, "bin": winpath(bindir)}
    env = dict(os.environ)
    env.pop("SCRIPT", None)
    env.pop("HOSTSRV_OPTIONS", None)
    env.update(OUT_DIR=out, **options)
    env.setdefault("WINE", "/usr/lib/wine/wine64")
    for name, value in settings.items():
        subprocess.run([env["WINE"], "reg", "add", SETTINGS_KEY, "/v", name, "/d", value % names, "/f"],
                       capture_output=True, timeout=60, check=True)
    run = subprocess.run(["bash", RUN, bindir], env=env, capture_output=True, text=True, timeout=360)
    print(run.stdout + run.stderr)
    said = (run.stdout + run.stderr).splitlines()
    failures = []
    if run.returncode != code:
        failures.append("the job ended with %d, not %d" % (run.returncode, code))
    for line in expected:
        line = line % names
        if not any(s.startswith(line) for s in said):
            failures.append("no line beginning: " + line)
    if code and "main job: done" in run.stdout:
        failures.append("the job says it is done")
    if not code and "Insert product HMI-1500" not in open(os.path.join(out, "transcript.txt"), encoding="utf-8",
                                                          errors="replace").read():
        failures.append("the job did not place the sample's first hood HMI-1500")
    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
