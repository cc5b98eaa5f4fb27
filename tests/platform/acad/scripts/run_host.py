#!/usr/bin/python3
"""Runs acadhost.exe under Wine with one test script and checks what it wrote.

Usage: run_host.py WINE ACADHOST SCRIPT OUTDIR

The script is an ordinary host script. "@BIN@" stands for the folder of
acadhost.exe and "@OUT@" for OUTDIR (Windows paths). Lines starting with "#="
are checks, run after the host ends; lines starting with "#!" are Python run
before it (with ezdxf and "out", the output folder), to make fixture drawings:
  #= exit N                      the host's exit code (default 0)
  #= dialog-timeout MS           a dialog left without an action fails after MS
  #= console                     type the script's lines at the console instead
                                 of passing it with --script
  #= <file> contains TEXT        file: transcript, events, dump, dialogs, stderr, stdout
  #= <file> lacks TEXT
  #= <file> order A | B | C      the texts appear in this order
  #= audit NAME.dxf              ezdxf audit finds no errors in @OUT@/NAME.dxf
  #= ezdxf NAME.dxf EXPRESSION   ezdxf reads the file as "doc"; the Python
                                 expression must be true
  #= reopen NAME.dxf NAME.dump   a second run that opens NAME.dxf dumps the same
                                 text as NAME.dump (written by the script's DUMP)
                                 and, saved again, writes the same DXF
  #= exists PATH                 PATH (relative to the output folder, blanks
  #= absent PATH                 allowed) exists, or does not
A file that a check reads but the host did not write fails the check.
"""
import os
import shutil
import subprocess
import sys


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def read(path):
    """The text of a file; None when there is no such file."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return None


def run_host(wine, exe, args, out, stdin=b""):
    proc = subprocess.run([wine, exe] + args, cwd=out, input=stdin, capture_output=True, timeout=100)
    return proc.returncode, proc.stdout.decode("utf-8", "replace"), proc.stderr.decode("utf-8", "replace")


def main():
    wine, exe, script, out = sys.argv[1:5]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    bindir = os.path.dirname(os.path.abspath(exe))
    text = read(script)
    if text is None:
        print("no script " + script)
        return 1
    text = text.replace("@BIN@", winpath(bindir)).replace("@OUT@", winpath(out))
    setup = "\n".join(l[3:] for l in text.splitlines() if l.startswith("#! "))
    if setup:
        import ezdxf
        exec(setup, {"ezdxf": ezdxf, "out": out, "os": os})
    local = os.path.join(out, "script.scr")
    with open(local, "w", encoding="utf-8") as f:
        f.write(text)
    files = {name: os.path.join(out, name + ".txt") for name in ("transcript", "events", "dump", "dialogs")}
    console = "\n#= console" in "\n" + text
    args = [] if console else ["--script", winpath(local)]
    for name, path in files.items():
        args += ["--" + name, winpath(path)]
    for line in text.splitlines():
        if line.startswith("#= dialog-timeout"):
            args += ["--dialog-timeout", line.split()[2]]
    typed = "".join(l + "\n" for l in text.splitlines() if l.strip() and not l.startswith("#"))
    rc, stdout, stderr = run_host(wine, exe, args, out, typed.encode("utf-8") if console else b"")
    outputs = {name: read(path) for name, path in files.items()}
    outputs["stderr"] = stderr
    outputs["stdout"] = stdout

    failures = []
    expected_exit = 0
    for line in text.splitlines():
        if not line.startswith("#="):
            continue
        words = line[2:].strip().split(None, 2)
        if words[0] in ("console", "dialog-timeout"):
            continue
        if words[0] == "exit":
            expected_exit = int(words[1])
        elif words[0] == "audit":
            path = os.path.join(out, words[1])
            audit = subprocess.run(["/usr/bin/python3", "-m", "ezdxf", "audit", path], capture_output=True, text=True)
            if audit.returncode != 0 or "No errors found" not in audit.stdout:
                failures.append("ezdxf audit of %s:\n%s%s" % (words[1], audit.stdout, audit.stderr))
        elif words[0] == "ezdxf":
            import ezdxf
            doc = ezdxf.readfile(os.path.join(out, words[1]))
            if not eval(words[2], {"doc": doc}):
                failures.append("ezdxf: not true: " + words[2])
        elif words[0] == "reopen":
            dxf, dump = words[1], words[2].strip()
            again_dump = os.path.join(out, "reopened.dump")
            again_dxf = os.path.join(out, "resaved.dxf")
            rc2, _, err2 = run_host(wine, exe, ["--open", winpath(os.path.join(out, dxf)), "--dump", winpath(again_dump),
                                                "--save", winpath(again_dxf)], out)
            if rc2 != 0:
                failures.append("reopening %s: exit %d %s" % (dxf, rc2, err2))
            elif read(os.path.join(out, dump)) is None or read(again_dump) is None:
                failures.append("reopening %s: %s or its second dump was not written" % (dxf, dump))
            elif read(again_dump) != read(os.path.join(out, dump)):
                failures.append("the reopened drawing differs from %s (see %s)" % (dump, again_dump))
            elif read(again_dxf) != read(os.path.join(out, dxf)):
                failures.append("saving the reopened drawing wrote another DXF (see %s)" % again_dxf)
        elif words[0] in ("exists", "absent"):
            path = line[2:].strip()[len(words[0]):].strip()
            if os.path.exists(os.path.join(out, path)) != (words[0] == "exists"):
                failures.append("%s is %s" % (path, "missing" if words[0] == "exists" else "there"))
        else:
            name, check, arg = words[0], words[1], words[2] if len(words) > 2 else ""
            content = outputs[name]
            if content is None:
                failures.append("%s: the host wrote no such file, so \"%s\" cannot be checked" % (name, line))
            elif check == "contains" and arg not in content:
                failures.append("%s lacks: %s" % (name, arg))
            elif check == "lacks" and arg in content:
                failures.append("%s contains: %s" % (name, arg))
            elif check == "order":
                at = 0
                for part in [p.strip() for p in arg.split("|")]:
                    found = content.find(part, at)
                    if found < 0:
                        failures.append("%s: \"%s\" missing or out of order" % (name, part))
                        break
                    at = found + len(part)
    if rc != expected_exit:
        failures.insert(0, "exit code %d, expected %d" % (rc, expected_exit))
    if failures:
        print("\n".join(failures))
        print("---- stderr\n" + stderr + "---- transcript\n" + (outputs["transcript"] or "") + "---- events\n" +
              (outputs["events"] or ""))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
