"""The styles of the town: outlined drawings made of shapes, the townsfolk and the round ground that all stand on."""

import math
import random

from kit import *
from kit import paint
from PIL import Image, ImageDraw, ImageFilter

GROUND_RADIUS, GROUND_WIDTH, GROUND_HEIGHT = 850, 920, 1120
PERSON_HEIGHT = 150


# A shape is (corners, tone, pattern). Its x runs from the drawing's middle and its y up from the drawing's foot.

def shape(tone, *corners, pattern=None):
    return corners, tone, pattern


def block(x, y, width, height, tone, pattern=None, taper=0):
    """Standing on x, y; its top is narrower by `taper` on either side."""
    left, right = x - width / 2, x + width / 2
    return shape(tone, (left, y), (right, y), (right - taper, y + height), (left + taper, y + height), pattern=pattern)


def roof(x, y, width, height, tone, ridge=0):
    return block(x, y, width, height, tone, "shingles", taper=(width - ridge) / 2)


def arch(x, y, width, height, tone, pattern=None):
    radius = width / 2
    curve = [(x + radius * math.cos(step * math.pi / 16), y + height - radius + radius * math.sin(step * math.pi / 16))
             for step in range(17)]
    return shape(tone, (x - radius, y), (x + radius, y), *curve, pattern=pattern)


def blob(x, y, width, height, tone, pattern=None):
    turns = [step * math.tau / 32 for step in range(32)]
    return shape(tone, *[(x + width / 2 * math.cos(turn), y + height / 2 * math.sin(turn)) for turn in turns], pattern=pattern)


def window(x, y, width=38, height=54, light="yellow"):
    return [arch(x, y - 5, width + 10, height + 10, "wood"), arch(x, y, width, height, light),
            block(x, y, 2, height, "leather"), block(x, y + height * 0.45, width, 2, "leather")]


def door(x, y, width, height, tone="wood"):
    return [arch(x, y, width + 20, height + 10, "grey", "bricks"), arch(x, y, width, height, tone, "planks"),
            blob(x + width * 0.28, y + height * 0.42, 10, 10, "gold")]


def timbered(x, y, width, height, tone="parchment"):
    """A plastered wall between beams."""
    posts = [block(x + (width / 2 - 6) * side, y, 12, height, "wood") for side in (-1, 1)]
    return [block(x, y, width, height, tone), *posts, block(x, y + height * 0.62, width, 10, "wood")]


def _surface(size, tone, pattern):
    light = paint.gradient(size, paint.shade(tone, 1.16), tone, paint.shade(tone, 0.74))
    if pattern == "bricks":
        return Image.blend(bricks(*size, tone, course=20).image().convert("RGB"), light, 0.45)
    surface = paint.mottled(light, 16)
    pen, seam = ImageDraw.Draw(surface), paint.shade(tone, 0.55)
    if pattern == "planks":
        for x in range(size[0] // 2 % 18, size[0], 18):
            pen.line((x, 0, x, size[1]), seam, 2)
    if pattern == "shingles":
        for row, y in enumerate(range(-6, size[1], 17)):
            for x in range(-13 * (row % 2), size[0], 26):
                pen.arc((x, y - 8, x + 26, y + 17), 10, 170, seam, 2)
    return surface


@style
def drawing(width, height, *shapes):
    """Shapes, or lists of them, from back to front."""
    image = paint.canvas((width, height), "ink")
    for corners, tone, pattern in (one for entry in shapes for one in (entry if isinstance(entry, list) else [entry])):
        points = [(x + width / 2, height - 3 - y) for x, y in corners]
        left, top = (math.floor(min(axis)) - 3 for axis in zip(*points))
        right, bottom = (math.ceil(max(axis)) + 3 for axis in zip(*points))
        size = right - left, bottom - top
        mask = paint.polygons(size, [(x - left, y - top) for x, y in points])
        piece = paint.coat(paint.canvas(size, "ink"), "ink", mask.filter(ImageFilter.MaxFilter(3)), 0.9)
        image.alpha_composite(paint.coat(piece, _surface(size, tone, pattern), mask), (left, top))
    return image


def person(face, robe, prop=None):
    body = drawing(96, PERSON_HEIGHT, blob(-14, 8, 26, 14, "leather"), blob(14, 8, 26, 14, "leather"),
                   block(0, 10, 72, 66, robe, taper=10), block(0, 42, 60, 7, "leather"), block(0, 41, 10, 9, "gold"))
    figure = blank(130, PERSON_HEIGHT).add(shadow(100, 22), y=-64).add(body).add(icon(face, 84), y=30)
    return figure.add(icon(prop, 48), 38, -22) if prop else figure


def sign(words, width, tone="wood", height=46):
    return button(width, height, tone, words, rim="gold")


def tree(tone="green"):
    """130 x 230."""
    tiers = [block(0, 34 + 52 * tier, 122 - 26 * tier, 86, paint.shade(tone, 0.72 + 0.1 * tier), taper=58 - 13 * tier)
             for tier in range(3)]
    return drawing(130, 230, block(0, 0, 20, 50, "wood"), tiers)


@style
def cloud(width, height, tone="white"):
    puffs = Image.new("L", (width, height))
    pen = ImageDraw.Draw(puffs)
    for x, reach in ((0.2, 0.2), (0.38, 0.34), (0.6, 0.28), (0.8, 0.17)):
        pen.ellipse((x * width - reach * height * 1.4, height * (0.82 - 2 * reach), x * width + reach * height * 1.4, height * 0.82), 255)
    surface = paint.gradient(puffs.size, tone, tone, paint.mix(tone, "blue", 0.25))
    return paint.coat(paint.canvas(puffs.size, tone), surface, puffs.filter(ImageFilter.GaussianBlur(2)), 0.8)


@style
def wash(width, height, *tones):
    """A plain gradient, from the top down."""
    return paint.gradient((width, height), *tones).convert("RGBA")


@style
def stars(width, height):
    image, chance = paint.canvas((width, height), "white"), random.Random(7)
    pen = ImageDraw.Draw(image)
    for _ in range(90):
        x, y, reach = chance.uniform(0, width), chance.uniform(0, height), chance.choice((1, 1, 2, 3))
        pen.ellipse((x, y, x + reach, y + reach), paint.rgb("white") + (round(255 - 220 * y / height),))
    return image


@style
def ground(grass, street, hills):
    """A sixth of the town's little world, with the world's centre at the middle of its foot. The pieces join up."""
    fine, chance = 2, random.Random(3)
    image = paint.canvas((GROUND_WIDTH * fine, GROUND_HEIGHT * fine), hills)
    pen = ImageDraw.Draw(image)

    def at(radius, degrees):
        turn = math.radians(degrees)
        return (GROUND_WIDTH / 2 + radius * math.sin(turn)) * fine, (GROUND_HEIGHT - radius * math.cos(turn)) * fine

    def band(inner, outer, tone, first=-30.4, last=30.4, steps=40):
        turns = [first + (last - first) * step / steps for step in range(steps + 1)]
        pen.polygon([at(outer, turn) for turn in turns] + [at(inner, turn) for turn in reversed(turns)], tone)

    for heights, opacity in (((0, 150, 250, 170, 215, 120, 190, 255, 160, 130, 0), 110), ((0, 90, 130, 70, 60, 95, 60, 80, 140, 80, 0), 190)):
        peaks = [at(GROUND_RADIUS + height, -30 + 6 * step) for step, height in enumerate(heights)]
        pen.polygon(peaks + [at(700, 0)], paint.rgb(hills) + (opacity,))
    band(0, GROUND_RADIUS + 3, paint.shade(grass, 0.4))
    for radius in range(GROUND_RADIUS, 380, -6):
        band(0, radius, paint.shade(grass, 0.62 + 0.46 * (radius - 380) / 470))
    for _ in range(150):
        radius, turn = chance.uniform(410, 838), chance.uniform(-29, 29)
        for lean in (-0.35, 0, 0.35):
            pen.line((at(radius, turn), at(radius + 9, turn + lean)), paint.shade(grass, 0.62), 3)
        if chance.random() < 0.25:
            x, y = at(radius + 11, turn)
            pen.ellipse((x - 6, y - 6, x + 6, y + 6), paint.rgb(chance.choice(("white", "yellow", "pink"))))
    band(548, 646, paint.shade(street, 0.5))
    for row, radius in enumerate(range(552, 640, 23)):
        for stone in range(-9, 9):
            first = 3.75 * (stone + row % 2 / 2)
            if -30.4 < first + 3.5 and first < 30.4:
                tone = paint.shade(street, (0.9, 1, 0.84, 0.96)[(stone * 3 + row) % 4])
                band(radius, radius + 20, tone, max(first + 0.15, -30.4), min(first + 3.6, 30.4), 2)
    band(0, 388, paint.rgb("sand"))
    for radius in range(372, 0, -12):
        band(0, radius, paint.mix("night", (70, 160, 200), radius / 372))
    return image.reduce(fine)
