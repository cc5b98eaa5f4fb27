#!/usr/bin/python3
"""After the main job's run: draws its drawings, says where everything is, and
fails when the workflow failed.

Usage: main-job-report.py SCRIPT OUTDIR BINDIR RC LOGSIZE

SCRIPT is the script the job ran (main-job-script.py names its outputs), RC
the stand-in AutoCAD's exit code, LOGSIZE the size of the plug-in's log
BINDIR\\pdbg_log.txt before the run: what the run added is copied into
OUTDIR\\plugin-log.txt. The job failed, and this exits 1 with one line for
each reason, when
  - the stand-in AutoCAD stopped the script (its own line says why);
  - the plug-in or its loader reported a failure on the command line: a line
    of the plug-in's title with a failure text, "Can't ...", or the loader's
    "Error: ... cannot load", "Errors in modules", "Module not loaded";
  - a SAVE of the script wrote no drawing, or ezdxf cannot draw it;
  - a project file the script names is not there;
  - the host server's record lacks a part or a package that an imported
    project file asked for (each hood, light and device of a block is a part;
    a block with parts is one package, its owner part holding its part list).
"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PART_ITEMS = ("hood", "light", "device")
PACKAGE_PATH = "/Part/Package/PartList"


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def plugin_title():
    """The title the plug-in puts before its reports (PlugIn/Lib/PluginTitle.h)."""
    with open(os.path.join(ROOT, "PlugIn", "Lib", "PluginTitle.h"), encoding="utf-8") as f:
        return re.search(r'#define\s+KERLO_PLUGIN_TITLE\s+"([^"]+)"', f.read()).group(1)


def failure_patterns(title):
    # The plug-in's own prompts also begin with its title: "<title>: Select ...".
    return [re.compile(r"(^|\s)%s: (?!Select )" % re.escape(title)),
            re.compile(r"^Can't "),
            re.compile(r"^Error: -?\d+ - cannot load"),
            re.compile(r"^Errors in modules"),
            re.compile(r"^Module not loaded")]


def reported_failures(transcript_text, title):
    """The command-line lines in which the plug-in or its loader reported a failure."""
    patterns = failure_patterns(title)
    return [line.strip() for line in transcript_text.splitlines() if any(p.search(line.strip()) for p in patterns)]


def blocks_parts(project_path):
    """For each block of a project file, how many host parts its items ask for."""
    with zipfile.ZipFile(project_path) as archive:
        data = archive.read("Project.xml")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1252", errors="replace")  # written in the ANSI code page
    project = ElementTree.fromstring(text)
    return [sum(1 for item in block if item.tag in PART_ITEMS) for block in project]


def missing_in_host(imports, state_records, state_name):
    """What the host's record lacks of what the imported project files asked
    for: one text per missing part count or package. imports: (project name,
    parts per block) in import order; the host numbers parts in that order."""
    parts = [r["id"] for r in state_records if r.kind == "part"]
    owners = {r["objectId"] for r in state_records if r.kind == "value" and r.get("path") == PACKAGE_PATH}
    asked = sum(sum(counts) for _, counts in imports)
    if len(parts) < asked:
        names = ", ".join(name for name, _ in imports)
        return ["the host's record %s holds %d part(s); %s asked for %d (each hood, light and device)"
                % (state_name, len(parts), names, asked)]
    missing, at = [], 0
    for name, counts in imports:
        for number, count in enumerate(counts, 1):
            ids = parts[at:at + count]
            at += count
            if count and not owners.intersection(ids):
                missing.append("the host's record %s has no package for block %d of %s (its parts %s)"
                               % (state_name, number, name, " ".join(ids)))
    return missing


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def copy_log_tail(log, since, target):
    """Copies what the run added to the plug-in's log (the whole log when it
    was begun anew); False when the run added nothing."""
    if os.path.exists(target):
        os.remove(target)
    size = os.path.getsize(log) if os.path.exists(log) else 0
    if size == since:
        return False
    with open(log, "rb") as f:
        f.seek(since if size > since else 0)
        data = f.read()
    with open(target, "wb") as f:
        f.write(data)
    return True


def draw(drawing, picture, host_output):
    with open(host_output, "a", encoding="utf-8") as log:
        run = subprocess.run(["/usr/bin/python3", "-m", "ezdxf", "draw", "-o", picture, drawing], stdout=log,
                             stderr=subprocess.STDOUT)
    return run.returncode == 0 and os.path.isfile(picture)


def host_failures(imports, out, hostrecord):
    """What each host server's record lacks of the project files imported while it ran."""
    by_state, failures = {}, []
    for project, state in imports:
        path = os.path.join(out, project)
        if state == "-" or not os.path.isfile(path):
            continue
        try:
            by_state.setdefault(state, []).append((project, blocks_parts(path)))
        except (OSError, KeyError, zipfile.BadZipFile, ElementTree.ParseError) as e:
            failures.append("the project file %s cannot be read: %s" % (path, e))
    for state, asked in by_state.items():
        path = os.path.join(out, state)
        failures.extend(missing_in_host(asked, hostrecord.records(path), path))
    return failures


def main():
    script, out, bindir, rc, log_size = sys.argv[1:6]
    rc, log_size = int(rc), int(log_size)
    hostrecord = load("hostrecord", os.path.join(ROOT, "tests", "e2e", "hostrecord.py"))
    job_script = load("main_job_script", os.path.join(HERE, "main-job-script.py"))
    found = job_script.outputs(job_script.expand(os.path.abspath(script)))
    named = lambda kind: [f[1:] for f in found if f[0] == kind]
    at = lambda name: os.path.join(out, name)
    transcript, host_output = at("transcript.txt"), at("host-output.txt")
    stopped, files, notes = [], [], []

    print()
    for name, *imported in named("drawing"):
        picture = os.path.splitext(name)[0] + ".png"
        print("Drawing (DXF):           %s" % at(name))
        if not os.path.isfile(at(name)) or os.path.getsize(at(name)) == 0:
            files.append('the script\'s SAVE "@OUT@\\%s" wrote no drawing %s' % (name, at(name)))
            continue
        if not draw(at(name), at(picture), host_output):
            files.append("ezdxf could not draw %s; see %s" % (at(name), host_output))
            continue
        print("Picture of it (PNG):     %s" % at(picture))
        if imported and imported[0] != "-":
            parts = len(hostrecord.of(hostrecord.records(at(imported[0])), "part"))
            notes.append("%s holds only the texts the import brought back; the %d imported parts are in the"
                         " host product, listed in %s" % (name, parts, at(imported[0])))
    for (name,) in named("project"):
        print("Project file (ZIP):      %s" % at(name))
        if not os.path.isfile(at(name)):
            files.append("the script names the project file %s, but there is none" % at(name))
    for (name,) in named("state"):
        parts = len(hostrecord.of(hostrecord.records(at(name)), "part"))
        print("Host's imported parts:   %s (%d parts, their geometry, product data and values)" % (at(name), parts))
    for (name,) in named("record"):
        print("Host's recorded calls:   %s" % at(name))
    for (name,) in named("stats"):
        print("Usage statistics:        %s" % os.path.join(at(name), "statistics.jsonl"))
    print("Command-line transcript: %s" % transcript)
    log = os.path.join(bindir, "pdbg_log.txt")
    if copy_log_tail(log, log_size, at("plugin-log.txt")):
        print("Plug-in's log:           %s (what this run added to %s)" % (at("plugin-log.txt"), log))
    else:
        print("Plug-in's log:           none (the plug-in logged nothing in this run)")
    print("Host events, dialogs:    %s, %s" % (at("events.txt"), at("dialogs.txt")))
    print("Drawing dump, output:    %s, %s" % (at("drawing-dump.txt"), host_output))

    if rc != 0:
        said = [line for line in read_text(host_output).splitlines() if line.startswith("acadhost: ")]
        stopped.append("the stand-in AutoCAD stopped the script (exit %d): %s" % (
            rc, said[0] if said else "see " + host_output))
    reported = ["the plug-in reported a failure: " + line
                for line in reported_failures(read_text(transcript), plugin_title())]
    failures = stopped + reported + files + host_failures(named("import"), out, hostrecord)

    print()
    if failures:
        for failure in failures:
            print("main job: FAILED: " + failure, file=sys.stderr)
        return 1
    print("main job: done; the drawings are in %s" % out)
    for note in notes:
        print("main job: " + note)
    return 0


if __name__ == "__main__":
    sys.exit(main())
