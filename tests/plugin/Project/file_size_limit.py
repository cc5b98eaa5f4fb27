#!/usr/bin/python3
"""Runs a test program with a limit on the size of the files it writes.

Usage: file_size_limit.py BYTES LAUNCHER PROGRAM [ARGUMENTS...]

A write that would make a file larger than BYTES fails with an error instead of
ending the program, as on a full disk or beyond a quota. LAUNCHER is the tests'
Wine launcher (cmake/wine-launch.py); it starts the program as for every other
test, and the limit is set in the started program only. The program finds the
limit in KERLO_FILE_SIZE_LIMIT.
"""
import importlib.util
import os
import resource
import signal
import sys


def main():
    if len(sys.argv) < 4:
        sys.stderr.write("usage: file_size_limit.py BYTES LAUNCHER PROGRAM [ARGUMENTS...]\n")
        return 2
    limit = int(sys.argv[1])
    launcher = sys.argv[2]
    spec = importlib.util.spec_from_file_location("wine_launch", launcher)
    launch = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(launch)
    prepare_child = launch.die_with_launcher

    def limited():
        prepare_child()
        # Without this the kernel ends the program at the first write past the limit.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    launch.die_with_launcher = limited
    os.environ["KERLO_FILE_SIZE_LIMIT"] = str(limit)
    sys.argv = [launcher] + sys.argv[3:]
    return launch.main()


if __name__ == "__main__":
    sys.exit(main())
