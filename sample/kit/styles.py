"""The picture styles. Most take (width, height, tone, mark); a missing height makes a square."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .art import style
from .paint import (canvas, coat, faded, gradient, hollow, is_dark, is_light, lettering, marked, mix, mottled, oval, polygons, put,
                    radial, rgb, rounded, shade, size_of, symbol)


def _metal(size, tone):
    return gradient(size, shade(tone, 1.45), tone, shade(tone, 0.55))


def _rimmed(size, shape, rim, rim_tone, surface):
    """A surface inside a metal rim with a dark line on either side; shape(inset) gives the outline."""
    image = coat(canvas(size), "black", shape(0))
    coat(image, _metal(size, rim_tone), shape(1))
    coat(image, "ink", shape(1 + rim))
    return coat(image, surface, shape(2 + rim))


def _darken_edges(image, mask, depth, tone, opacity):
    inside = mask.filter(ImageFilter.BoxBlur(depth))
    return coat(image, tone, ImageChops.multiply(mask, ImageChops.invert(inside)), opacity)


@style
def panel(width, height=None, tone="slate", mark=None, rim="bronze"):
    """A framed window or card."""
    size = size_of(width, height)
    edge = max(1, min(5, min(size) // 24))
    radius = min(16, min(size) / 5)
    surface = mottled(gradient(size, shade(tone, 1.05), shade(tone, 0.92 if is_light(tone) else 0.7)))
    image = _rimmed(size, lambda inset: rounded(size, radius, inset), edge, rim, surface)
    _darken_edges(image, rounded(size, radius, edge + 2), min(14, min(size) // 8), shade(tone, 0.35), 0.8)
    if min(size) >= 140:
        coat(image, rim, hollow(rounded(size, radius + 2, 13), rounded(size, radius + 2, 14)), 0.45)
        corners = [(x, y) for x in (14, size[0] - 14) for y in (14, size[1] - 14)]
        for reach, colour in ((8, "ink"), (6, shade(rim, 1.35))):
            studs = [[(x - reach, y), (x, y - reach), (x + reach, y), (x, y + reach)] for x, y in corners]
            coat(image, colour, polygons(size, *studs))
    return marked(image, mark, tone)


@style
def plate(width, height=None, tone="ink", mark=None):
    """A quiet ground for a row, a name or a number."""
    size = size_of(width, height)
    radius = min(10, min(size) / 3)
    image = coat(canvas(size), shade(tone, 0.7 if is_light(tone) else 1.16), rounded(size, radius))
    coat(image, gradient(size, shade(tone, 0.9), tone), rounded(size, radius, 1.5))
    return marked(image, mark, tone)


def _raised(size, shape, tone, rim):
    edge = max(1, min(3, min(size) // 20))
    image = _rimmed(size, shape, edge, rim, gradient(size, shade(tone, 1.22), tone, shade(tone, 0.6)))
    gleam = ImageChops.multiply(hollow(shape(edge + 2), shape(edge + 4)), gradient(size, "white", "black").convert("L"))
    return coat(image, "white", gleam, 0.35)


@style
def button(width, height=None, tone="red", mark=None, rim="bronze"):
    size = size_of(width, height)
    return marked(_raised(size, lambda inset: rounded(size, min(14, min(size) / 4), inset), tone, rim), mark, tone)


@style
def disc(width, height=None, tone="slate", mark=None, rim="bronze"):
    """A round button or badge."""
    size = size_of(width, height)
    return marked(_raised(size, lambda inset: oval(size, inset), tone, rim), mark, tone, 0.58)


@style
def cell(width, height=None, tone="stone", mark=None):
    """A sunken slot whose rim and inner light have the tone."""
    size = size_of(width, height)
    surface = coat(Image.new("RGBA", size, rgb("ink")), tone, radial(size, lambda d: 0.55 - 0.36 * d))
    return marked(_rimmed(size, lambda inset: rounded(size, min(size) / 8, inset), 3, tone, surface), mark, "ink")


@style
def bar(width, height=None, tone="red", mark=None):
    """The filling of a gauge; in "ink" its track."""
    size = size_of(width, height)
    surface = gradient(size, shade(tone, 1.4), tone, shade(tone, 0.85), shade(tone, 0.6))
    return marked(coat(canvas(size, tone), surface, rounded(size, min(8, min(size) / 2))), mark, tone)


@style
def tile(width, height=None, tone="stone", mark=None):
    """An opaque flagstone that joins its neighbours."""
    size = size_of(width, height)
    image = Image.new("RGBA", size, shade(tone, 0.62))
    coat(image, gradient(size, shade(tone, 1.12), shade(tone, 0.78)), rounded(size, 6, 1))
    coat(image, mottled(gradient(size, tone, shade(tone, 0.93)), 26, 8), rounded(size, 6, 3))
    return marked(image, mark, tone)


@style
def bricks(width, height=None, tone="stone", mark=None, course=28):
    """An opaque piece of wall."""
    size = size_of(width, height)
    image = Image.new("RGB", size, shade(tone, 0.45))
    pen, chance = ImageDraw.Draw(image), random.Random(1)
    for row, top in enumerate(range(0, size[1], course)):
        for left in range(-course * (row % 2), size[0], course * 2):
            light = chance.uniform(0.78, 1.02)
            pen.rounded_rectangle((left + 1, top + 1, left + course * 2 - 2, top + course - 2), 3, shade(tone, light))
            pen.line((left + 3, top + 1, left + course * 2 - 4, top + 1), mix(shade(tone, light), "white", 0.12))
    return marked(mottled(image, 30, 9).convert("RGBA"), mark, tone)


@style
def banner(width, height=None, tone="blood", mark=None):
    """A swallow-tailed ribbon for a heading."""
    size = w, h = size_of(width, height)
    notch = min(h * 0.3, w * 0.1)

    def shape(inset):
        side, top, bottom = inset * 1.8, inset, h - inset
        return polygons(size, [(side, top), (w - side, top), (w - notch - inset, h / 2), (w - side, bottom),
                               (side, bottom), (notch + inset, h / 2)])

    surface = mottled(gradient(size, shade(tone, 1.12), tone, shade(tone, 0.68)))
    return marked(_rimmed(size, shape, 2, "bronze", surface), mark, tone)


@style
def backdrop(width=640, height=1136, tone="night", mark=None, indoors=False):
    """An opaque scene: ridges under a starry sky, or a wall in torchlight."""
    size = w, h = size_of(width, height)
    if indoors:
        image = bricks(w, h, tone, course=44).image().copy()
        coat(image, "orange", radial(size, lambda d: 0.16 * (1 - d)))
    else:
        image = gradient(size, shade(tone, 0.4), tone, mix(shade(tone, 1.25), "orange", 0.22), tone).convert("RGBA")
        chance, pen = random.Random(w + h), ImageDraw.Draw(image)
        for _ in range(w * h // 7000):
            x, y, reach = chance.uniform(0, w), chance.uniform(0, h * 0.5), chance.choice((0, 1, 1, 2))
            pen.ellipse((x, y, x + reach, y + reach), shade(tone, chance.uniform(1.25, 1.8)))
        for level, light in ((0.62, 0.8), (0.72, 0.55), (0.84, 0.32)):
            peaks = [(w * step / 12, h * (level + chance.uniform(-0.035, 0.035))) for step in range(13)]
            coat(image, shade(tone, light), polygons(size, peaks + [(w, h), (0, h)]))
    coat(image, "black", radial(size, lambda d: (d - 0.5) * (0.95 if indoors else 0.6)))
    return marked(image, mark, "ink", 0.45)


@style
def icon(mark, width=64, height=None, tone="white"):
    """An emoji (or a letter in the tone) with a thin dark edge."""
    size = size_of(width, height)
    margin = min(4, min(size) // 8)
    figure = put(canvas(size), symbol(str(mark), size[0] - margin, size[1] - margin, tone))
    edge = figure.getchannel("A").filter(ImageFilter.BoxBlur(1)).point(lambda level: min(255, level * 3))
    return put(coat(canvas(size), "ink", edge, 0.85), figure)


@style
def caption(text, width, height, tone="gold", points=None):
    """Lettering on nothing, outlined unless it is dark itself; with `points`, of that size unless it is too wide."""
    size = size_of(width, height)
    outlined = not is_dark(tone)
    return put(canvas(size), lettering(str(text), size[0], size[1] * 0.9, tone, outlined, points=points))


@style
def arrow(width, height=None, tone="gold", towards="right"):
    size = w, h = size_of(width, height)
    turn = {"right": lambda x, y: (x, y), "left": lambda x, y: (1 - x, y),
            "down": lambda x, y: (y, x), "up": lambda x, y: (y, 1 - x)}[towards]
    corners = [turn(*corner) for corner in ((0.1, 0.08), (0.92, 0.5), (0.1, 0.92), (0.3, 0.5))]
    shape = polygons(size, [(x * w, y * h) for x, y in corners])
    return coat(coat(canvas(size), "ink", shape.filter(ImageFilter.MaxFilter(5))), _metal(size, tone), shape)


@style
def frame(width, height=None, tone="gold", thickness=4):
    """An outline with nothing inside, as for a selection."""
    size = size_of(width, height)
    radius = min(14, min(size) / 6)
    return coat(canvas(size, tone), _metal(size, tone), hollow(rounded(size, radius), rounded(size, radius, thickness)))


@style
def ring(width, height=None, tone="gold", thickness=5):
    size = size_of(width, height)
    band = hollow(oval(size, 3), oval(size, 3 + thickness))
    return coat(coat(canvas(size, tone), tone, band.filter(ImageFilter.BoxBlur(3))), shade(tone, 1.3), band)


@style
def glow(width, height=None, tone="gold", mark=None):
    size = size_of(width, height)
    image = coat(canvas(size, tone), tone, radial(size, lambda d: max(0, 1 - d) ** 1.3 * 1.2))
    return marked(image, mark, "ink", 0.55)


@style
def rays(width, height=None, tone="gold", count=12):
    size = w, h = size_of(width, height)

    def rim(step):
        return w / 2 + w * math.cos(step * math.tau / count), h / 2 + h * math.sin(step * math.tau / count)

    beams = polygons(size, *[[(w / 2, h / 2), rim(beam), rim(beam + 0.45)] for beam in range(count)])
    image = faded(glow(w, h, tone).image(), 0.6)
    return coat(image, shade(tone, 1.4), ImageChops.multiply(beams, radial(size, lambda d: 1 - d)))


@style
def shadow(width, height=None):
    size = size_of(width, height)
    return coat(canvas(size), "black", radial(size, lambda d: min(0.55, 1.4 * (1 - d))))


@style
def fill(width, height=None, tone="black", opacity=1):
    return Image.new("RGBA", size_of(width, height), rgb(tone) + (round(255 * opacity),))


@style
def veil(width, height=None, tone="black", opacity=1):
    """A tone that grows from nothing at the top to its opacity at the bottom, as where a list runs out of sight."""
    size = size_of(width, height)
    return coat(canvas(size, tone), tone, Image.linear_gradient("L").resize(size, Image.BILINEAR), opacity)


@style
def blank(width=2, height=None):
    """Nothing, of a size: a hit area or a ground for `add`."""
    return canvas(size_of(width, height))
