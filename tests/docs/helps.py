#!/usr/bin/python3
"""The helps answer at once and say what the notes say: ./check --help builds nothing, the trials' help shows the jobs
that CMAKE_BUILD_PARALLEL_LEVEL holds them to, and the driver names the modes as its notes do.
Usage: helps.py CHECK SOAK DRIVE NOTES.md"""

import os
import pathlib
import re
import signal
import subprocess
import sys

PATIENCE = 10


def run(command, **options):
    """What the command printed, or None when it took longer than a help may."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               start_new_session=True, **options)
    try:
        shown, _ = process.communicate(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return None
    return shown if process.returncode == 0 else f"ended with {process.returncode}:\n{shown}"


def modes(text):
    """The modes by number, as a line that says 'modes are 1 ..., 2 ...' names them."""
    found = re.search(r"modes are (.*)", text)
    return dict(re.findall(r"(\d) (\w+)", found.group(1))) if found else {}


def main(check, soak, drive, notes_file):
    failures = []
    shown = run([check, "--help"])
    if shown is None or not shown.startswith("Usage: ./check"):
        failures.append(f"./check --help did not answer at once with its usage: {shown and shown[-2000:]}")
    elif "--soak" not in shown or "CMAKE_BUILD_PARALLEL_LEVEL" not in shown:
        failures.append(f"./check --help leaves out --soak or the jobs:\n{shown}")

    shown = run([soak, "--help"], env=dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="2"))
    jobs = re.search(r"--jobs\s+\S*?=(\d+)", shown or "")
    if not jobs or jobs.group(1) != "2":
        failures.append(f"the trials' help does not show the 2 jobs that CMAKE_BUILD_PARALLEL_LEVEL holds:\n{shown}")

    said, noted = modes(run([drive, "--help"]) or ""), modes(pathlib.Path(notes_file).read_text())
    if not said or said != noted:
        failures.append(f"the driver's help names the modes {said}, its notes {noted}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
