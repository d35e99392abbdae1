#!/usr/bin/python3
"""Every shell example of the driver's notes runs as it is written, each in a folder of its own, with the driver built
here standing where the notes expect the release build's. The folders that an example makes with mktemp lie in its own
folder too, so that runs at the same time never share a save and none is left behind. Usage: driver_examples.py DRIVE
NOTES.md"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile


def examples(notes):
    return [block for block in re.findall(r"^```sh\n(.*?)^```", notes, re.S | re.M) if "build/release/drive" in block]


def main(drive, notes_file):
    found = examples(pathlib.Path(notes_file).read_text())
    if not found:
        print(f"no example of the driver in {notes_file}")
        return 1
    failed = 0
    for number, example in enumerate(found, 1):
        with tempfile.TemporaryDirectory() as folder:
            release = pathlib.Path(folder, "build", "release")
            release.mkdir(parents=True)
            (release / "drive").symlink_to(os.path.abspath(drive))
            run = subprocess.run(["bash", "-euo", "pipefail", "-c", example], cwd=folder, capture_output=True,
                                 text=True, env={**os.environ, "TMPDIR": folder})
        if run.returncode != 0:
            failed += 1
            print(f"example {number} ended with status {run.returncode}:\n{example}")
            print(run.stdout[-2000:], run.stderr[-2000:], sep="")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
