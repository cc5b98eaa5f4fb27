#!/usr/bin/python3
"""Runs the main job's run (scripts/main-job-run.sh) as a user would, with
what makes the workflow fail, and checks that the job fails and says why.

Usage: run_main_job.py CASE BINDIR OUTDIR

The test run's Wine environment is used (WINE, WINEPREFIX, DISPLAY). Each
case sets the job's options and names lines its error output must hold.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RUN = os.path.join(ROOT, "scripts", "main-job-run.sh")

CASES = {
    # The host refuses the first block's package: the plug-in reports it, and
    # the host's record lacks the package the project file asked for.
    "refused-package": ({"HOSTSRV_OPTIONS": "--fail SetStringValue /Part/Package/PartList result 1"},
                        ["main job: FAILED: the plug-in reported a failure: Kerlo Tarnvik plugin: Can't import block",
                         "main job: FAILED: the host's record %(out)s/host-state.txt has no package for block 1 of"
                         " project.zip"]),
    # The script stops before its second SAVE.
    "unsaved-drawing": ({"SCRIPT": os.path.join(HERE, "main-job", "unsaved-drawing.scr")},
                        ["main job: FAILED: the stand-in AutoCAD stopped the script (exit 1): acadhost: unknown"
                         " command KerloNoSuchCommand",
                         "main job: FAILED: the script's SAVE \"@OUT@\\second.dxf\" wrote no drawing %(out)s/second.dxf"]),
}


def main():
    case, bindir, out = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    options, expected = CASES[case]
    env = dict(os.environ)
    env.pop("SCRIPT", None)
    env.pop("HOSTSRV_OPTIONS", None)
    env.update(OUT_DIR=out, **options)
    env.setdefault("WINE", "/usr/lib/wine/wine64")
    run = subprocess.run(["bash", RUN, bindir], env=env, capture_output=True, text=True, timeout=360)
    print(run.stdout + run.stderr)
    errors = run.stderr.splitlines()
    failures = []
    if run.returncode != 1:
        failures.append("the job ended with %d, not 1" % run.returncode)
    for line in expected:
        line = line % {"out": out}
        if not any(e.startswith(line) for e in errors):
            failures.append("no line beginning: " + line)
    if "main job: done" in run.stdout:
        failures.append("the job says it is done")
    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
