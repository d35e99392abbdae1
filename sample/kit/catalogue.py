"""What the area modules define. The first definition of a name holds; a different second one is noted."""

import os
import sys

KIT = os.path.dirname(__file__)
TEXT_LANGUAGES = ("en", "zh", "zh-hant", "de", "ru", "kr", "jp")

doubles = []
_all_entries = []


def _caller():
    frame = sys._getframe(1)
    while frame.f_code.co_filename.startswith(KIT):
        frame = frame.f_back
    return f"{os.path.basename(frame.f_code.co_filename)}:{frame.f_lineno}"


class Entries(dict):
    """Named definitions that remember where they were made."""

    def __init__(self, label):
        super().__init__()
        self.label = label
        self.origins = {}
        _all_entries.append(self)

    def define(self, name, value):
        name = str(name)
        if name not in self:
            self[name] = value
            self.origins[name] = _caller()
        elif self[name] != value:
            doubles.append(f"{self.label} {name}: {self.origins[name]} holds over {_caller()}")

    def define_all(self, values):
        for name, value in values.items():
            self.define(name, value)


loose_pictures = Entries("picture")
raw_files = Entries("file")
list_tables = Entries("table")
fonts = Entries("font")
english = Entries("text")
translations = {}
sheets = {}
tables = {}


def _group(groups, name):
    if name not in groups:
        groups[name] = Entries(name)
    return groups[name]


def picture(name, art):
    """An image file of its own."""
    loose_pictures.define(name, art)


def pictures(arts):
    loose_pictures.define_all(arts)


def sheet(name, frames=None):
    """Adds frames to a sprite sheet."""
    _group(sheets, name.removesuffix(".plist") + ".plist").define_all(frames or {})


def table(name, content):
    """Adds top-level entries to a table; a list makes a table whose root is an array."""
    name = name.removesuffix(".plist") + ".plist"
    if isinstance(content, dict):
        _group(tables, name).define_all(content)
    else:
        list_tables.define(name, list(content))


def texts(by_id, language=None):
    """Adds English texts, which also stand in for every language that has none of its own."""
    assert language is None or language in TEXT_LANGUAGES, f"unknown language {language}"
    (_group(translations, language) if language else english).define_all(by_id)


def font(name, face, size, line_height, outline=0):
    fonts.define(name, (face, size, line_height, outline))


def raw_file(name, content):
    raw_files.define(name, content.encode() if isinstance(content, str) else content)


def definitions():
    """Every (label, name, value, origin)."""
    for entries in _all_entries:
        for name, value in entries.items():
            yield entries.label, name, value, entries.origins[name]


def find(word):
    for label, name, value, origin in definitions():
        if word in name or word == label:
            yield f"{origin}: {label} {name} = {value!s:.100}"
