#!/usr/bin/python3
"""Runs one end-to-end script in the stand-in AutoCAD and checks its outputs.

Usage: run_e2e.py WINE ACADHOST SCRIPT OUTDIR

The script is a host script as tests/platform/acad/scripts/run_host.py runs it
("@BIN@", "@OUT@", "#=" checks and "#!" set-up lines). Before that, lines of
this runner are read:
  #< FILE                 the text of FILE (relative to the script) in place
  #~ install WITHOUT...   copies the modules of the build into a folder of
                          their own, less the named files; "@INSTALL@" names it
  #~ shift-points DX DY   every answer "point X,Y[,Z]" of the script (includes
                          too) moved by DX and DY (decimal, exact), so that a
                          workflow runs where a site in a national grid lies
  #~ keep-settings        start from the settings left by an earlier run
                          (otherwise the plug-in's registry key is deleted
                          first, and the run fails when it is still there)
  #~ reg NAME VALUE       after the run the settings key holds NAME = VALUE
                          ("@BIN@" in VALUE stands for the modules' folder)
  #~ png NAME.dxf         ezdxf draws the drawing into NAME.png, a picture
                          of more than one colour
  #~ cuix                 the partial menu beside the modules is a ZIP package
                          naming the menu group and the eight commands
  #~ same A B              the output files A and B have the same content
  #~ zip NAME.zip EXPR      the project file NAME.zip is whole and the Python
                          expression is true, with "zip" the open archive and
                          "project" the root of its "Project.xml"
  #~ host EXPR             the Python expression is true, with "calls" and
                          "state" the records of the host server's files
                          host-calls.txt and host-state.txt in the output
                          folder,
                          "events" the usage events of stats/statistics.jsonl
                          there, and "of(records, kind)" picking one kind
  #~ service never-answers SECONDS
                          for the run, an update service on 127.0.0.1 that
                          accepts connections and never answers;
                          "@SERVICE@" is its address (http://127.0.0.1:PORT).
                          The run fails when the plug-in never connected, or
                          held a connection open longer than SECONDS before
                          giving it up; how long each was held is printed
  #~ service drip-headers SECONDS
                          the same with a service that sends the status line
                          of its answer and then its headers one byte a second,
                          without end. The run fails when the plug-in never
                          asked it, or when the stand-in AutoCAD ended more
                          than SECONDS after the first request came: neither
                          the command that gave the download up nor the end of
                          AutoCAD waited for the transfer
"""
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "platform", "acad", "scripts"))
import run_host  # noqa: E402
from stalling_service import KINDS, StallingService  # noqa: E402

SETTINGS_KEY = r"HKCU\Software\Kerlo\Kerlo\General\Settings"
# Everything the plug-in keeps in the registry lies below these; the machine's
# key is only read, and holds nothing in the test prefix.
VENDOR_KEYS = [r"HKCU\Software\Kerlo", r"HKLM\Software\Kerlo"]
MODULES = ["Kerlo_Load_R25_x64.arx", "Kerlo_R25_x64.arx", "Velmo640.dll", "Formek640.dll", "Pictra640.dll",
           "Sculvo640.dll", "ZVD129x64.dll", "Tarnvik.Plugins.Statistics.Wrapper.dll", "acstub.dll",
           "acadhost.exe", "Kerlo.cuix", "Kerlo_17a.zvd", "Tarnzvd.wlx"]
COMMANDS = ["KerloAddModule", "KerloAddSupply", "KerloAddExhaust", "KerloAddLight", "KerloAddInfo", "KerloEdit",
            "KerloExportProject", "KerloImportProject"]


def expand(path, seen=()):
    text = run_host.read(path)
    if text is None:
        raise SystemExit("no such script: " + path)
    lines = []
    for line in text.splitlines():
        if line.startswith("#< "):
            inner = os.path.join(os.path.dirname(path), line[3:].strip())
            if inner in seen:
                raise SystemExit("include loop: " + inner)
            lines.extend(expand(inner, seen + (inner,)))
        else:
            lines.append(line)
    return lines


def shift_points(lines, dx, dy):
    """The lines with each answer "point X,Y[,Z]" moved by dx and dy (decimal
    texts, added exactly)."""
    from decimal import Decimal
    moved = []
    for line in lines:
        words = line.split()
        if len(words) == 2 and words[0] == "point" and "," in words[1]:
            xyz = words[1].split(",")
            xyz[0], xyz[1] = str(Decimal(xyz[0]) + Decimal(dx)), str(Decimal(xyz[1]) + Decimal(dy))
            line = "point " + ",".join(xyz)
        moved.append(line)
    return moved


def reg_value(wine, name):
    proc = subprocess.run([wine, "reg", "query", SETTINGS_KEY, "/v", name], capture_output=True, text=True,
                          timeout=60)
    for line in proc.stdout.splitlines():
        words = line.split(None, 2)
        if len(words) >= 2 and words[0] == name:
            return words[2].strip() if len(words) > 2 else ""
    return None


def reset_settings(wine):
    """Deletes the plug-in's registry key; a message when the prefix still holds it."""
    subprocess.run([wine, "reg", "delete", VENDOR_KEYS[0], "/f"], capture_output=True, timeout=60)
    for key in VENDOR_KEYS:
        query = subprocess.run([wine, "reg", "query", key], capture_output=True, text=True, timeout=60)
        if query.returncode == 0:
            return "the registry still holds %s after it was deleted:\n%s" % (key, query.stdout)
        if "unable to find" not in (query.stdout + query.stderr).lower():
            return "cannot tell whether the registry holds %s (reg query: exit %d)\n%s%s" % (
                key, query.returncode, query.stdout, query.stderr)
    return None


def colours(png):
    """How many colours a picture holds (a picture of nothing has one)."""
    import matplotlib.image
    import numpy
    pixels = matplotlib.image.imread(png)
    return len(numpy.unique(pixels.reshape(-1, pixels.shape[-1]), axis=0))


def check_cuix(path):
    failures = []
    try:
        with zipfile.ZipFile(path) as package:
            bad = package.testzip()
            if bad:
                failures.append("Kerlo.cuix: damaged entry " + bad)
            names = package.namelist()
            text = "".join(package.read(n).decode("utf-8") for n in names if n.endswith(".cui"))
    except (OSError, zipfile.BadZipFile) as e:
        return ["Kerlo.cuix is no ZIP package: %s" % e]
    if "[Content_Types].xml" not in names:
        failures.append("Kerlo.cuix has no [Content_Types].xml")
    if '<MenuGroup Name="Kerlo">' not in text:
        failures.append("Kerlo.cuix names no menu group Kerlo")
    for command in COMMANDS:
        if "_%s<" % command not in text:
            failures.append("Kerlo.cuix lacks the command " + command)
    return failures


def check_zip(path, expression):
    import xml.etree.ElementTree as ElementTree
    try:
        with zipfile.ZipFile(path) as archive:
            bad = archive.testzip()
            if bad:
                return ["%s: damaged entry %s" % (path, bad)]
            project = ElementTree.fromstring(archive.read("Project.xml").decode("utf-8"))
            if not eval(expression, {"zip": archive, "project": project}):
                return ["%s: not true: %s" % (os.path.basename(path), expression)]
    except (OSError, KeyError, zipfile.BadZipFile, ElementTree.ParseError) as e:
        return ["%s is no project file: %s" % (path, e)]
    return []


def check_host(out, expression):
    import hostrecord
    names = {"calls": hostrecord.records(os.path.join(out, "host-calls.txt")),
             "state": hostrecord.records(os.path.join(out, "host-state.txt")),
             "events": [e for e in hostrecord.statistics(os.path.join(out, "stats", "statistics.jsonl"))
                        if e.get("record") == "event"],
             "of": hostrecord.of}
    try:
        if not eval(expression, names):
            return ["host: not true: " + expression]
    except Exception as e:  # a check that cannot be evaluated fails
        return ["host: %s: %s" % (expression, e)]
    return []


def check_service(service, bound):
    held = service.held_seconds()
    for i, seconds in enumerate(held, 1):
        print("service: connection %d held %.1f s" % (i, seconds))
    if not held:
        return ["the plug-in never connected to the service"]
    return ["the service's connection %d was held %.1f s, longer than %g s" % (i, s, bound)
            for i, s in enumerate(held, 1) if s > bound]


def check_service_run(service, ended, bound):
    first = service.first_request()
    if first is None:
        return ["the plug-in never asked the service"]
    print("service: AutoCAD ended %.1f s after the first request" % (ended - first))
    for i, seconds in enumerate(service.held_seconds(), 1):
        print("service: connection %d held %.1f s" % (i, seconds))
    if ended - first > bound:
        return ["AutoCAD ended %.1f s after the first request, more than %g s" % (ended - first, bound)]
    return []


def main():
    wine, exe, script, out = sys.argv[1:5]
    exe, out = os.path.abspath(exe), os.path.abspath(out)
    bindir = os.path.dirname(os.path.abspath(exe))
    lines = expand(os.path.abspath(script))
    directives = [l[3:].split() for l in lines if l.startswith("#~ ")]
    for words in directives:
        if words[0] == "shift-points":
            lines = shift_points(lines, words[1], words[2])

    text = "\n".join(lines) + "\n"
    for words in directives:
        if words[0] == "install":
            install = os.path.abspath(out) + "-install"
            shutil.rmtree(install, ignore_errors=True)
            os.makedirs(install)
            for name in MODULES:
                if name not in words[1:]:
                    shutil.copy2(os.path.join(bindir, name), install)
            text = text.replace("@INSTALL@", run_host.winpath(install))
    service = None
    for words in directives:
        if words[0] == "service":
            if len(words) != 3 or words[1] not in KINDS:
                raise SystemExit("unknown service line: #~ " + " ".join(words))
            service = StallingService(words[1])
            text = text.replace("@SERVICE@", service.address)
    if not any(w[0] == "keep-settings" for w in directives):
        left = reset_settings(wine)
        if left:
            print(left)
            return 1

    expanded = os.path.abspath(out) + ".scr"
    with open(expanded, "w", encoding="utf-8") as f:
        f.write(text)
    sys.argv = [sys.argv[0], wine, exe, expanded, out]
    try:
        rc = run_host.main()
        ended = time.monotonic()
    finally:
        if service:
            service.stop()

    failures = []
    for words in directives:
        if words[0] == "reg":
            value = reg_value(wine, words[1])
            expected = words[2].replace("@BIN@", run_host.winpath(bindir)) if len(words) > 2 else ""
            if value != expected:
                failures.append("setting %s is %r, expected %r" % (words[1], value, expected))
        elif words[0] == "png":
            dxf = os.path.join(out, words[1])
            png = re.sub(r"\.dxf$", ".png", dxf)
            draw = subprocess.run(["/usr/bin/python3", "-m", "ezdxf", "draw", "-o", png, dxf], capture_output=True,
                                  text=True, timeout=120)
            if not os.path.exists(dxf):
                failures.append("%s was not written" % words[1])
            elif draw.returncode != 0 or not os.path.exists(png):
                failures.append("ezdxf draw of %s made no picture:\n%s%s" % (words[1], draw.stdout, draw.stderr))
            elif colours(png) < 2:
                failures.append("the picture of %s is of one colour: nothing is drawn" % words[1])
        elif words[0] == "cuix":
            failures.extend(check_cuix(os.path.join(bindir, "Kerlo.cuix")))
        elif words[0] == "same":
            a, b = (run_host.read(os.path.join(out, name)) for name in words[1:3])
            if not a or a != b:
                failures.append("%s and %s differ (or are empty)" % (words[1], words[2]))
        elif words[0] == "zip":
            failures.extend(check_zip(os.path.join(out, words[1]), " ".join(words[2:])))
        elif words[0] == "host":
            failures.extend(check_host(out, " ".join(words[1:])))
        elif words[0] == "service" and words[1] == "never-answers":
            failures.extend(check_service(service, float(words[2])))
        elif words[0] == "service":
            failures.extend(check_service_run(service, ended, float(words[2])))
    if failures:
        print("\n".join(failures))
        return 1
    return rc


if __name__ == "__main__":
    sys.exit(main())
