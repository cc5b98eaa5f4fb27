#!/usr/bin/python3
"""Archive exchange between our ZIP and gzip wrappers (run under Wine) and
independent tools on the Linux side: python3's zipfile and gzip write archives
that the wrappers must read, and the archive the wrappers write must pass
"unzip -t" and zipfile's CRC test with the right contents.

Usage: zip_interop.py <wine> <ZipInteropTest.exe> <exchange folder>
"""
import gzip
import os
import shutil
import subprocess
import sys
import zipfile


def pattern(n, step):
    return bytes((i * step + i // 7) % 256 for i in range(n))


def main():
    wine, exe, folder = sys.argv[1:4]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)

    contents = {
        "Project.xml": b'<?xml version="1.0"?>\r\n<project name="A&amp;B">\r\n</project>\r\n',
        "Kerlo.zvd": pattern(200000, 37),
        "Tarnzvd.wlx": b"".join(b"line %d of the dictionary\n" % i for i in range(15000)),
    }
    for name, data in contents.items():
        with open(os.path.join(folder, "expected_" + name), "wb") as f:
            f.write(data)
    with zipfile.ZipFile(os.path.join(folder, "their.zip"), "w") as z:
        z.writestr(zipfile.ZipInfo("Project.xml"), contents["Project.xml"], zipfile.ZIP_DEFLATED)
        z.writestr(zipfile.ZipInfo("Kerlo.zvd"), contents["Kerlo.zvd"], zipfile.ZIP_STORED)
        z.writestr(zipfile.ZipInfo("Tarnzvd.wlx"), contents["Tarnzvd.wlx"], zipfile.ZIP_DEFLATED)
    gz_text = b"".join(b"gzip line %d\n" % i for i in range(5000))
    with open(os.path.join(folder, "expected_gz.txt"), "wb") as f:
        f.write(gz_text)
    with gzip.open(os.path.join(folder, "their.gz"), "wb") as f:
        f.write(gz_text)

    env = dict(os.environ)
    env["KERLO_INTEROP_DIR"] = "Z:" + os.path.abspath(folder).replace("/", "\\")
    run = subprocess.run([wine, exe, "--gtest_filter=ZipInterop.*"], env=env,
                         stdin=subprocess.DEVNULL, capture_output=True, text=True)
    print(run.stdout)
    print(run.stderr, file=sys.stderr)
    if run.returncode != 0 or "[  SKIPPED ]" in run.stdout:
        print("FAIL: the Windows side failed or skipped")
        return 1

    ours = os.path.join(folder, "ours.zip")
    check = subprocess.run(["unzip", "-t", ours], capture_output=True, text=True)
    print(check.stdout)
    if check.returncode != 0:
        print("FAIL: unzip -t rejects our archive")
        return 1
    expected = dict(contents)
    expected["notes.txt"] = b"written from a buffer\n"
    expected["empty.txt"] = b""
    with zipfile.ZipFile(ours) as z:
        bad = z.testzip()
        if bad is not None:
            print("FAIL: zipfile finds a bad CRC in", bad)
            return 1
        names = z.namelist()
        if names != list(expected):
            print("FAIL: entries", names, "expected", list(expected))
            return 1
        for name, data in expected.items():
            info = z.getinfo(name)
            if info.compress_type != zipfile.ZIP_DEFLATED:
                print("FAIL:", name, "is not deflated")
                return 1
            if z.read(name) != data:
                print("FAIL: content of", name, "differs")
                return 1
    print("archives exchanged both ways")
    return 0


if __name__ == "__main__":
    sys.exit(main())
