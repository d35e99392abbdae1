#!/usr/bin/python3
"""Builds the sample assets from the modules of sample/areas. See sample/README.md."""

import argparse
import hashlib
import importlib
import pathlib
import sys
import traceback

sys.dont_write_bytecode = True
SAMPLE = pathlib.Path(__file__).resolve().parent


def sources_digest():
    digest = hashlib.sha1()
    for path in sorted(SAMPLE.rglob("*.py")):
        digest.update(path.name.encode() + path.read_bytes())
    return digest.hexdigest()


def load_areas():
    for path in sorted((SAMPLE / "areas").glob("*.py")):
        try:
            importlib.import_module(f"areas.{path.stem}")
        except Exception as error:
            message = error.msg if isinstance(error, SyntaxError) else error
            sys.exit(f"error: {broken_line(path, error)}: {type(error).__name__}: {message}")


def broken_line(path, error):
    """Where in an area module it broke: the deepest line of the module itself, or of the one it imported."""
    if isinstance(error, SyntaxError) and error.filename:
        return f"{error.filename}, line {error.lineno}"
    folder = str(SAMPLE / "areas")
    areas = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(folder)]
    return f"{areas[-1].filename}, line {areas[-1].lineno}" if areas else str(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, nargs="?", help="where the assets go")
    parser.add_argument("--doubles", action="store_true", help="list what is defined twice in different ways")
    parser.add_argument("--where", metavar="NAME", help="list the definitions whose name contains NAME")
    parser.add_argument("--preview", nargs=2, metavar=("AREA", "PNG"), help="draw an area's pictures on one page")
    options = parser.parse_args()
    asks = options.doubles or options.where or options.preview
    if not options.folder and not asks:
        parser.error("name the output folder")

    digest = sources_digest()
    stamp = options.folder and options.folder / ".sources"
    if not asks and stamp.exists() and stamp.read_text() == digest:
        return

    load_areas()
    from kit import catalogue, output, preview

    if options.doubles:
        print(*catalogue.doubles, sep="\n")
    if options.where:
        print(*catalogue.find(options.where), sep="\n")
    if options.preview:
        preview.contact_sheet(options.preview[0]).save(options.preview[1])
    if options.folder:
        stamp.unlink(missing_ok=True)
        try:
            output.write_all(options.folder)
        except RuntimeError as error:
            sys.exit(f"error: {error}")
        stamp.write_text(digest)


if __name__ == "__main__":
    main()
