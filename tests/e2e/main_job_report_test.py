#!/usr/bin/python3
"""What the main job's report takes for a failure: the plug-in's and the
loader's failure lines on the command line, and a host record that lacks a
part or a package an imported project file asked for."""
import importlib.util
import os
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import hostrecord  # noqa: E402


def load_report():
    spec = importlib.util.spec_from_file_location("main_job_report", os.path.join(ROOT, "scripts", "main-job-report.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


report = load_report()
TITLE = report.plugin_title()


class ReportedFailures(unittest.TestCase):
    def test_lines(self):
        cases = [
            (TITLE + ": Can't import block The host refused the value", True),
            (TITLE + ": InsertBlockFromZVD Cannot create fk_model", True),
            (TITLE + ": Can't open product database", True),
            ("Can't open block reference object for writing", True),
            ("Error: 126 - cannot load dll-module <Z:\\bin\\Velmo640.dll>", True),
            ("Errors in modules - Application not loaded", True),
            ("Module not loaded: 3", True),
            (TITLE + " successfully loaded.", False),
            (TITLE + ": Select a hood. (press Enter after the last hood): 2E", False),
            ("Kerlo: Select a ventilated ceiling hood:", False),
            ("Selected object is not a Kerlo's ventilated ceiling hood.", False),
            ("Insert product HMI-1500", False),
            ("Command: KerloImportProject", False),
        ]
        for line, failure in cases:
            with self.subTest(line=line):
                self.assertEqual(report.reported_failures("Command: X\n" + line + "\n", TITLE),
                                 [line] if failure else [])


def project(folder, blocks):
    """A project file whose blocks hold the given item kinds."""
    path = os.path.join(folder, "project.zip")
    xml = "<project>" + "".join("<block>" + "".join("<%s/>" % k for k in b) + "</block>" for b in blocks) + \
          "</project>"
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr("Project.xml", xml)
    return path


def state(folder, parts, owners):
    path = os.path.join(folder, "host-state.txt")
    with open(path, "w", encoding="utf-8") as f:
        for p in parts:
            f.write("part\tid=%s\trequest=<CreatePart/>\n" % p)
        for o in owners:
            f.write("value\tobjectId=%s\tpath=/Part/Package/PartList\ttext=x\n" % o)
    return hostrecord.records(path)


class MissingInHost(unittest.TestCase):
    BLOCKS = [["hood", "light", "text"], ["hood", "device", "text", "device", "text", "mtext"]]

    def check(self, parts, owners):
        with tempfile.TemporaryDirectory() as folder:
            counts = report.blocks_parts(project(folder, self.BLOCKS))
            self.assertEqual(counts, [2, 3])
            return report.missing_in_host([("project.zip", counts)], state(folder, parts, owners), "host-state.txt")

    def test_whole_import(self):
        self.assertEqual(self.check(["P1", "P2", "P3", "P4", "P5"], ["P1", "P3"]), [])

    def test_missing_package(self):
        self.assertEqual(self.check(["P1", "P2", "P3", "P4", "P5"], ["P3"]),
                         ["the host's record host-state.txt has no package for block 1 of project.zip (its parts P1 P2)"])

    def test_missing_part(self):
        self.assertEqual(self.check(["P1", "P2", "P3", "P4"], ["P1", "P3"]),
                         ["the host's record host-state.txt holds 4 part(s); project.zip asked for 5"
                          " (each hood, light and device)"])

    def test_project_description_in_the_ansi_code_page(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "project.zip")
            with zipfile.ZipFile(path, "w") as archive:
                archive.writestr("Project.xml", '<project><block><hood id="H\u00d6\u00d6D-1500"/><text/></block>'
                                 '</project>'.encode("cp1252"))
            self.assertEqual(report.blocks_parts(path), [1])

    def test_block_without_parts_needs_no_package(self):
        with tempfile.TemporaryDirectory() as folder:
            counts = report.blocks_parts(project(folder, [["text", "mtext"], ["device"]]))
            self.assertEqual(report.missing_in_host([("project.zip", counts)], state(folder, ["P1"], ["P1"]), "s"), [])


if __name__ == "__main__":
    unittest.main()
