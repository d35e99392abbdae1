"""A picture as a recipe: cheap to make and compare, drawn only when a file that shows it is out of date."""

import functools
import hashlib
import pathlib

from PIL import Image, ImageOps

from . import paint


@functools.cache
def source_digest(path):
    return hashlib.sha1(pathlib.Path(path).read_bytes()).hexdigest()


def digest_of(*recipe):
    return hashlib.sha1(repr(recipe).encode()).hexdigest()


class Art:
    def __init__(self, draw, *arguments, **options):
        self._draw = functools.partial(draw, *arguments, **options)
        self.key = digest_of(draw.__qualname__, source_digest(draw.__code__.co_filename), source_digest(paint.__file__),
                             arguments, options)

    def __repr__(self):
        return self.key

    def __str__(self):
        return f"{self._draw.func.__name__.strip('_')}({', '.join(map(str, self._draw.args))})"

    def __eq__(self, other):
        return isinstance(other, Art) and self.key == other.key

    def __hash__(self):
        return hash(self.key)

    @functools.lru_cache(maxsize=256)
    def image(self):
        """The drawn picture; shared, so never draw on it."""
        return self._draw()

    def add(self, other, x=0, y=0):
        """Lays another picture over this one, its centre x, y from this one's centre (y up)."""
        return Art(_overlaid, self, other, x, y)

    def fade(self, opacity):
        return Art(_faded, self, opacity)

    def tint(self, tone):
        """The same shading in one tone."""
        return Art(_tinted, self, tone)

    def grey(self):
        return self.tint("grey")

    def flip(self):
        return Art(_flipped, self)

    def turn(self, degrees):
        """Turned clockwise within the same size."""
        return Art(_turned, self, degrees)


def style(draw):
    """Makes a picture style of a function that returns an RGBA image."""
    return functools.wraps(draw)(lambda *arguments, **options: Art(draw, *arguments, **options))


def _overlaid(base, top, x, y):
    return paint.put(base.image().copy(), top.image(), x, y)


def _faded(art, opacity):
    return paint.faded(art.image(), opacity)


def _tinted(art, tone):
    source = art.image()
    result = ImageOps.colorize(source.convert("L"), paint.shade(tone, 0.2), paint.shade(tone, 1.6), paint.rgb(tone))
    result.putalpha(source.getchannel("A"))
    return result


def _flipped(art):
    return ImageOps.mirror(art.image())


def _turned(art, degrees):
    return art.image().rotate(-degrees, Image.BICUBIC)
