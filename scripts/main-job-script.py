#!/usr/bin/python3
"""Prepares the main job's script for the stand-in AutoCAD and names its outputs.

Usage: main-job-script.py SCRIPT JOB BINDIR OUTDIR

Writes SCRIPT to JOB with its "#< FILE" lines replaced by the text of FILE
(relative to the script that names it), "@BIN@" and "@OUT@" by the modules'
and the output folder. Prints what the job leaves in the output folder, one
line each: "drawing NAME" for each SAVE "@OUT@\\NAME" (in order), "project
NAME" for each project file a file dialog is answered with there, "record
NAME" and "state NAME" for the host server's record files (HOSTSRV START
--record / --state, relative to the script). Exits 1 with a message for a
missing script or an include loop.
"""
import os
import re
import sys


def expand(path, seen=()):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        raise SystemExit("no script %s" % path)
    lines = []
    for line in text.splitlines():
        if line.startswith("#< "):
            inner = os.path.normpath(os.path.join(os.path.dirname(path), line[3:].strip()))
            if inner in seen:
                raise SystemExit("include loop: %s" % inner)
            lines.extend(expand(inner, seen + (inner,)))
        else:
            lines.append(line)
    return lines


def outputs(lines):
    found = []
    out_file = r'"?@OUT@\\([^"\\/]+)"?'
    for line in lines:
        m = re.match(r'^\s*SAVE\s+' + out_file + r'\s*$', line, re.I)
        if m:
            found.append(("drawing", m.group(1)))
        m = re.match(r'^\s*filedlg\s+' + out_file + r'\s*$', line, re.I)
        if m and m.group(1).lower().endswith(".zip") and ("project", m.group(1)) not in found:
            found.append(("project", m.group(1)))
        if re.match(r'^\s*HOSTSRV\s+START\b', line, re.I):
            for option, kind in (("--record", "record"), ("--state", "state")):
                m = re.search(option + r'\s+"?([^"\s\\/:]+)"?', line)
                if m:
                    found.append((kind, m.group(1)))
    return found


def main():
    script, job, bindir, outdir = sys.argv[1:5]
    lines = expand(os.path.abspath(script))
    with open(job, "w", encoding="utf-8") as f:
        f.write("\n".join(lines).replace("@BIN@", bindir).replace("@OUT@", outdir) + "\n")
    for kind, name in outputs(lines):
        print(kind, name)


if __name__ == "__main__":
    main()
