#!/usr/bin/python3
"""Prepares the main job's script for the stand-in AutoCAD and names its outputs.

Usage: main-job-script.py SCRIPT JOB BINDIR OUTDIR [HOSTSRV_OPTIONS]

Writes SCRIPT to JOB with its "#< FILE" lines replaced by the text of FILE
(relative to the script that names it), "@BIN@" and "@OUT@" by the modules'
and the output folder, and HOSTSRV_OPTIONS (options of the host server, such
as an injected failure) added to every "HOSTSRV START" line. Prints what the
job leaves in the output folder, one line each:
  drawing NAME [STATE]   each SAVE "@OUT@\\NAME", in order; STATE when a
                         project was imported into that drawing (the host
                         server's state file then, "-" for none)
  project NAME           a project file a file dialog is answered with there
  record NAME, state NAME  the host server's record files (HOSTSRV START
                         --record / --state, relative to the script)
  import NAME STATE      a project file "KerloImportProject" reads, with the
                         state file of the host server running then ("-")
  stats FOLDER           the usage statistics' folder (SETENV
                         TARNVIK_STATS_DIR "@OUT@\\FOLDER")
Exits 1 with a message for a missing script or an include loop.
"""
import os
import re
import sys

OUT_FILE = r'"?@OUT@\\([^"\\/]+)"?'
IMPORT_COMMAND = "kerloimportproject"
# Lines that answer the command before them (the stand-in AutoCAD's answer kinds).
ANSWER_KINDS = ("point", "angle", "pick", "select", "dialog", "filedlg", "msgbox")
# Commands after which the drawing is another one.
NEW_DRAWING = ("new", "open")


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


def command_word(line):
    """The command a script line runs, lower case without its "_"/"." prefix; None for a comment."""
    words = line.split()
    if not words or words[0].startswith(("#", ";")):
        return None
    return words[0].lower().lstrip("_.")


def outputs(lines):
    """What the script leaves in the output folder, as (kind, name, ...) tuples."""
    found = []
    state = "-"          # the running host server's state file
    command = None       # the command whose answers follow
    imported_into = None  # the host state of an import into the current drawing
    for line in lines:
        word = command_word(line)
        if word is None:
            continue
        m = re.match(r'^\s*SAVE\s+' + OUT_FILE + r'\s*$', line, re.I)
        if m:
            found.append(("drawing", m.group(1)) + ((imported_into,) if imported_into else ()))
        m = re.match(r'^\s*filedlg\s+' + OUT_FILE + r'\s*$', line, re.I)
        if m and m.group(1).lower().endswith(".zip"):
            if ("project", m.group(1)) not in found:
                found.append(("project", m.group(1)))
            if command == IMPORT_COMMAND:
                found.append(("import", m.group(1), state))
                imported_into = state
        m = re.match(r'^\s*SETENV\s+TARNVIK_STATS_DIR\s+' + OUT_FILE + r'\s*$', line, re.I)
        if m:
            found.append(("stats", m.group(1)))
        if word == "hostsrv":
            words = line.split()
            if len(words) > 1 and words[1].lower() == "start":
                state = "-"
                for option, kind in (("--record", "record"), ("--state", "state")):
                    m = re.search(option + r'\s+"?([^"\s\\/:]+)"?', line)
                    if m:
                        found.append((kind, m.group(1)))
                        if kind == "state":
                            state = m.group(1)
            elif len(words) > 1 and words[1].lower() == "stop":
                state = "-"
        if word in NEW_DRAWING:
            imported_into = None
        if word not in ANSWER_KINDS:
            command = word
    return found


def with_host_options(line, options):
    """The line with the extra host server options when it starts the server."""
    words = line.split()
    if options and len(words) > 1 and command_word(line) == "hostsrv" and words[1].lower() == "start":
        return line.rstrip() + " " + options
    return line


def main():
    script, job, bindir, outdir = sys.argv[1:5]
    options = sys.argv[5].strip() if len(sys.argv) > 5 else ""
    lines = expand(os.path.abspath(script))
    text = "\n".join(with_host_options(line, options) for line in lines)
    with open(job, "w", encoding="utf-8") as f:
        f.write(text.replace("@BIN@", bindir).replace("@OUT@", outdir) + "\n")
    for found in outputs(lines):
        print(" ".join(found))


if __name__ == "__main__":
    main()
