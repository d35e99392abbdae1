"""Brings the output folder up to date, redoing only the files whose recipe changed."""

import concurrent.futures
import hashlib
import json
import os

from . import catalogue, formats, paint
from .art import digest_of, source_digest
from .skeletons import skeletons

DIGEST_LIST = "cabcAtrribute.plist"
MANIFEST = ".manifest"
WORKERS = 4
JOBS_WORTH_WORKERS = 24

_stale_jobs = []  # inherited by the workers, since recipes cannot be pickled


def _tables():
    tables = dict(catalogue.list_tables) | catalogue.tables
    for language in catalogue.TEXT_LANGUAGES:
        tables[f"LocalString_{language}.plist"] = catalogue.english | catalogue.translations.get(language, {})
    return tables


def _jobs(tables):
    """Each job is (maker, file name, further arguments...)."""
    yield from ((formats.scrambled_table, *entry) for entry in tables.items())
    yield from ((formats.image_file, *entry) for entry in catalogue.loose_pictures.items())
    yield from ((formats.verbatim, *entry) for entry in catalogue.raw_files.items())
    yield from ((formats.bitmap_font, name, *recipe) for name, recipe in catalogue.fonts.items())
    for name, frames in catalogue.sheets.items():
        assert name not in tables, f"{name} is both a sheet and a table"
        yield formats.sprite_sheet, name, name.removesuffix(".plist") + ".pvr.ccz", frames
    atlases = {}
    for name, skeleton in skeletons.items():
        yield formats.verbatim, f"{name}.json", json.dumps(skeleton.document()).encode()
        for atlas in skeleton.atlases:
            atlases.setdefault(f"{atlas}.atlas", {}).update(skeleton.frames())
    yield from ((formats.sprite_sheet, name, f"{name}.png", frames) for name, frames in atlases.items())


def _run(folder, maker, name, *arguments):
    try:
        files = maker(name, *arguments)
    except Exception as error:
        raise RuntimeError(f"cannot make {name}: {type(error).__name__}: {error}") from error
    for file, content in files.items():
        path = folder / file
        path.parent.mkdir(parents=True, exist_ok=True)
        unfinished = path.with_name(f".{path.name}.{os.getpid()}")
        unfinished.write_bytes(content)
        unfinished.replace(path)
    return list(files)


def _run_stale(index):
    return _run(*_stale_jobs[index])


def _run_all(folder, jobs):
    _stale_jobs[:] = [(folder, *job) for job in jobs]
    if len(jobs) < JOBS_WORTH_WORKERS:
        return [_run(*job) for job in _stale_jobs]
    with concurrent.futures.ProcessPoolExecutor(WORKERS) as pool:
        return list(pool.map(_run_stale, range(len(jobs)), chunksize=4))


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    manifest = folder / MANIFEST
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    tables = _tables()
    tools = source_digest(formats.__file__), source_digest(paint.__file__)
    jobs = {digest_of(tools, job[0].__name__, job[1:]): job for job in _jobs(tables)}

    made = {key: files for key, files in before.items() if key in jobs and all((folder / f).exists() for f in files)}
    for key in before.keys() - made.keys():
        for file in before[key]:
            (folder / file).unlink(missing_ok=True)
    manifest.write_text(json.dumps(made))
    stale = [key for key in jobs if key not in made]
    made.update(zip(stale, _run_all(folder, [jobs[key] for key in stale])))

    digests = {name: hashlib.md5((folder / name).read_bytes()).hexdigest() for name in tables}
    _run(folder, formats.scrambled_table, DIGEST_LIST, digests)
    manifest.write_text(json.dumps(made))
