#!/usr/bin/python3
"""A broken area module stops the asset build with one line that names where it broke."""

import pathlib
import shutil
import subprocess
import sys
import tempfile

SAMPLE = pathlib.Path(__file__).resolve().parents[2] / "sample"

# What is appended to an area module, and what the one line must say after the module's name.
BREAKS = [
    ("this is not python(", ", line {line}: SyntaxError: '(' was never closed"),
    ('raise KeyError("tusk")', ", line {line}: KeyError: 'tusk'"),
    ('table("odd.plist", 5)', ", line {line}: TypeError: "),
    ("import areas.nothing_here", ", line {line}: ModuleNotFoundError: "),
]


def build(copy, output):
    return subprocess.run([sys.executable, "-B", str(copy / "build.py"), str(output)], capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / "sample"
        shutil.copytree(SAMPLE, copy, ignore=shutil.ignore_patterns("__pycache__"))
        module = copy / "areas" / "bag.py"
        sound = module.read_text()
        line = sound.count("\n") + 1
        for broken, expected in BREAKS:
            module.write_text(sound + broken + "\n")
            run = build(copy, pathlib.Path(folder) / "out")
            wanted = f"error: {module}" + expected.format(line=line)
            if run.returncode == 0 or len(run.stderr.splitlines()) != 1 or not run.stderr.startswith(wanted):
                failures.append(f"{broken!r}: status {run.returncode}, wanted {wanted!r}, got:\n{run.stderr}")

        # A definition that only fails when its picture is drawn names the file it was making.
        module.write_text(sound + 'picture("broken_sample.png", panel(8, 8, "no such style"))\n')
        run = build(copy, pathlib.Path(folder) / "out")
        wanted = "error: cannot make broken_sample.png: KeyError: 'no such style'\n"
        if run.returncode == 0 or run.stderr != wanted:
            failures.append(f"undrawable picture: status {run.returncode}, wanted {wanted!r}, got:\n{run.stderr}")
    print(*failures, sep="\n\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
