#!/usr/bin/python3
"""The tests' Wine launcher (cmake/wine-launch.py) with a stand-in for Wine: a
shell script that plays the program, so that these run without Wine."""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "wine-launch.py")


class WineLaunchTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.left = os.path.join(self.folder.name, "left.pid")

    def tearDown(self):
        if os.path.exists(self.left):
            try:
                os.kill(self.left_pid(), signal.SIGKILL)
            except (ProcessLookupError, ValueError):
                pass
        self.folder.cleanup()

    def left_pid(self):
        with open(self.left) as f:
            return int(f.read())

    def launch(self, script, timeout=60):
        wine = os.path.join(self.folder.name, "wine")
        with open(wine, "w") as f:
            f.write("#!/bin/sh\n" + script)
        os.chmod(wine, 0o755)
        env = dict(os.environ, WINE=wine, WINEDEBUG="-all", LEFT=self.left)
        env.pop("KERLO_RESTART_LOG", None)
        started = time.monotonic()
        run = subprocess.run([sys.executable, LAUNCHER, "program.exe"], capture_output=True, env=env,
                             timeout=timeout)
        return run, time.monotonic() - started

    def test_a_process_left_with_the_programs_output_is_not_waited_for(self):
        # As Wine's desktop process keeps the standard error of the program that started it.
        run, took = self.launch('sleep 60 & echo $! > "$LEFT"\n'
                                'echo out; echo err >&2; printf last >&2\n')
        self.assertLess(took, 20, "the launcher waited for the process the program left")
        self.assertEqual(run.returncode, 0)
        self.assertEqual(run.stdout, b"out\n")
        self.assertEqual(run.stderr, b"err\nlast")
        os.kill(self.left_pid(), 0)  # it was still running

    def test_all_the_program_wrote_before_it_ended_comes_through(self):
        run, _ = self.launch('sleep 60 & echo $! > "$LEFT"\n'
                             'head -c 3000000 /dev/zero | tr "\\0" o; head -c 300000 /dev/zero | tr "\\0" e >&2\n'
                             'exit 3\n')
        self.assertEqual(run.returncode, 3)
        self.assertEqual(run.stdout, b"o" * 3000000)
        self.assertEqual(run.stderr, b"e" * 300000)

    def test_wines_own_lines_are_left_out_of_the_programs_output(self):
        run, _ = self.launch('echo "0024:err:module:import_dll Library x.dll not found" >&2\n'
                             'echo "the program" >&2\n')
        self.assertEqual(run.returncode, 0)
        self.assertEqual(run.stderr, b"the program\n")


if __name__ == "__main__":
    unittest.main()
