#!/usr/bin/python3
"""Runs a Windows program under Wine: CMake's emulator for the tests and the build.

Usage: wine-launch.py PROGRAM [ARGUMENTS...]

Under load, Wine now and then ends a program before the program's main runs: no
output at all and a non-zero exit, or Wine's own report that it could not map
the new process's shared user data (followed by its loader's "could not be
started" lines) and a non-zero exit. Such a start, and only such a start, is
repeated (at most MAX_RESTARTS times); every repeat is written with the
program's name, exit code and Wine's own "err:" lines to the file named by
KERLO_RESTART_LOG, which the test run prints at its end. A program that printed
anything, or ended with 0, is never started again: its failure is the result.

Wine's "err:" lines are kept for that purpose and left out of what the program
is seen to print, unless WINEDEBUG asks for something of its own.

The program's output is what it wrote until it ended: the launcher then reads
what is left in the pipes and returns. It does not wait for the pipes to close,
since a process that Wine starts on the program's behalf outlives it with the
program's standard error: the desktop process (explorer.exe /desktop), started
by a program that opens a window while no desktop runs, stays until no program
has used the desktop for a second, which in a run of many tests can be minutes.
"""
import ctypes
import os
import re
import select
import signal
import subprocess
import sys
import threading

WINE = os.environ.get("WINE") or "/usr/lib/wine/wine64"
MAX_RESTARTS = 2
KEPT_WINE_LINES = 200
# Wine's debug lines: "0024:err:module:import_dll ..." (with +pid: "0020:0024:err:...").
WINE_LINE = re.compile(rb"^[0-9a-f]{4}:(?:[0-9a-f]{4}:)?(?:err|fixme|warn|trace):")
# Wine's report of a process that could not be set up: nothing of the program ran.
START_FAILURE = re.compile(rb"failed to map the shared user data")


def die_with_launcher():
    # A test timeout kills the launcher; the program must not outlive it.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Run:
    """One start of the program; its output passes through as it comes."""

    def __init__(self, argv, filter_wine_lines):
        env = dict(os.environ)
        if filter_wine_lines:
            env["WINEDEBUG"] = "-all,err+all"
        self.filter = filter_wine_lines
        self.printed = False
        self.start_failed = False
        self.wine_lines = []
        self.partial_err = b""
        self.proc = subprocess.Popen([WINE] + argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                                     preexec_fn=die_with_launcher)
        # Closed when the program has ended: by then all it wrote is in the pipes.
        ended_read, ended_write = os.pipe()
        threads = [threading.Thread(target=self.pump, args=(self.proc.stdout.fileno(), ended_read, self.copy_stdout)),
                   threading.Thread(target=self.pump, args=(self.proc.stderr.fileno(), ended_read, self.copy_stderr))]
        for t in threads:
            t.start()
        self.returncode = self.proc.wait()
        os.close(ended_write)
        for t in threads:
            t.join()
        os.close(ended_read)
        if self.partial_err:
            self.copy_stderr_line(self.partial_err)

    @staticmethod
    def pump(fd, ended, take):
        # Until the pipe closes, or the program has ended and nothing is left.
        poller = select.poll()
        poller.register(fd, select.POLLIN)
        poller.register(ended, select.POLLIN)
        while True:
            ready = dict(poller.poll())
            if fd not in ready:
                return
            chunk = os.read(fd, 65536)
            if not chunk:
                return
            take(chunk)

    def copy_stdout(self, chunk):
        self.printed = True
        out = sys.stdout.buffer
        out.write(chunk)
        out.flush()

    def copy_stderr(self, chunk):
        lines = (self.partial_err + chunk).split(b"\n")
        self.partial_err = lines.pop()
        for line in lines:
            self.copy_stderr_line(line + b"\n")

    def copy_stderr_line(self, line):
        if START_FAILURE.search(line):
            self.start_failed = True
        if self.filter and WINE_LINE.match(line):
            self.wine_lines = (self.wine_lines + [line.decode("utf-8", "replace").rstrip()])[-KEPT_WINE_LINES:]
            return
        self.printed = True
        err = sys.stderr.buffer
        err.write(line)
        err.flush()

    def ended_before_main(self):
        return self.returncode != 0 and (not self.printed or self.start_failed)


def wine_said(run):
    return ["  wine: " + l for l in run.wine_lines] or ["  wine: no err: lines"]


def note_restart(argv, run, restart):
    lines = ["restart %d of at most %d: %s ended before its main ran (exit code %d, %s)" %
             (restart, MAX_RESTARTS, os.path.basename(argv[0]), run.returncode,
              "Wine could not set up the process" if run.start_failed else "no output"),
             "  command: %s" % " ".join(argv)] + wine_said(run)
    text = "\n".join(lines) + "\n"
    sys.stderr.write(text)
    sys.stderr.flush()
    log = os.environ.get("KERLO_RESTART_LOG")
    if log:
        # One write per record: records of programs run side by side stay whole.
        fd = os.open(log, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
        try:
            os.write(fd, text.encode("utf-8"))
        finally:
            os.close(fd)


def main():
    argv = sys.argv[1:]
    if not argv:
        sys.stderr.write("usage: wine-launch.py PROGRAM [ARGUMENTS...]\n")
        return 2
    debug = os.environ.get("WINEDEBUG", "-all")
    filter_wine_lines = debug in ("", "-all")
    for restart in range(MAX_RESTARTS + 1):
        run = Run(argv, filter_wine_lines)
        if not run.ended_before_main():
            break
        if restart == MAX_RESTARTS:
            sys.stderr.write("%s ended before its main ran at every start (exit code %d)\n%s\n" %
                             (os.path.basename(argv[0]), run.returncode, "\n".join(wine_said(run))))
            break
        note_restart(argv, run, restart + 1)
    rc = run.returncode
    return 128 - rc if rc < 0 else rc


if __name__ == "__main__":
    sys.exit(main())
