"""The ground, walls, stairs, lights and backdrop of every map style.

Floors are the lightest thing on screen and walls are dark, with a brick face towards the player and a band of coping
stones around the top. Beyond that band a wall is transparent and the backdrop shows.
"""

import functools
import random
from collections import namedtuple

from kit import *
from kit.paint import canvas, coat, gradient, mix, mottled, polygons, rounded, shade
from PIL import Image, ImageDraw, ImageFilter

Theme = namedtuple("Theme", "floor face coping flame")

THEMES = {
    1: Theme((164, 146, 116), (92, 84, 104), (70, 66, 86), "orange"),      # cellars
    2: Theme((132, 152, 96), (104, 78, 54), (44, 78, 48), "yellow"),       # overgrown halls
    3: Theme((204, 176, 122), (144, 94, 56), (98, 66, 48), "orange"),      # tombs
    4: Theme((172, 200, 214), (64, 104, 156), (50, 72, 116), "ice"),       # glacier
    5: Theme((156, 120, 102), (122, 48, 40), (58, 42, 50), "red"),         # forge
    6: Theme((150, 144, 158), (88, 66, 118), (54, 46, 82), "purple"),      # crypts
    7: Theme((146, 146, 100), (66, 92, 78), (40, 62, 58), "green"),        # marsh
    8: Theme((150, 186, 176), (44, 108, 116), (34, 70, 88), "teal"),       # sunken temple
    9: Theme((198, 192, 204), (104, 108, 146), (66, 68, 104), "ice"),      # frozen palace
    10: Theme((148, 112, 128), (96, 36, 64), (48, 30, 52), "pink"),        # abyss
}
MAPS = {f"map{number}": theme for number, theme in THEMES.items()} | {
    "map4b": THEMES[8], "pubmap0": Theme((172, 128, 84), (116, 78, 50), (74, 50, 38), "orange")}

CELL, FACE, COPING = 80, 44, 25
SIZE = CELL, CELL
FLOOR_TILE = 5
# Which of a wall's neighbours are floor, row by row from the top.
WALL_TILES = {
    1: "000 000 001", 2: "000 000 010", 3: "000 000 100", 4: "000 001 000", 6: "000 100 000", 7: "001 000 000",
    8: "010 000 000", 9: "100 000 000", 10: "000 001 010", 11: "000 100 010", 12: "010 001 000", 13: "010 100 000",
    15: "010 100 001", 16: "010 000 100", 17: "010 001 100", 18: "001 100 001", 19: "101 000 101", 20: "100 001 100",
    21: "001 100 010", 22: "101 000 010", 23: "100 001 010", 24: "010 101 000", 25: "010 100 010", 26: "010 001 010",
    27: "000 101 010", 28: "000 101 000", 29: "010 000 010", 30: "010 101 010", 31: "010 000 101", 32: "101 000 000",
    33: "010 000 001", 34: "100 000 100", 35: "001 000 001", 36: "100 000 010", 37: "000 000 101", 38: "001 000 010",
    39: "001 100 000", 40: "100 001 000", 41: "000 100 001", 42: "000 001 100", 43: "100 000 001", 44: "001 000 100",
    45: "001 000 101", 46: "100 000 101", 47: "101 000 001", 48: "101 000 100",
}


def has_face(neighbours):
    return neighbours.split()[2][1] == "1"


@functools.cache
def near_floor(neighbours, reach):
    """The part of a wall tile within reach of the floor around it, or of the faces that rise from that floor."""
    mask = Image.new("L", (2 * CELL, 2 * CELL))
    for row, line in enumerate(neighbours.split()):
        for column in (column for column, flag in enumerate(line) if flag == "1"):
            left, top = (column - 1) * CELL, (row - 1) * CELL
            box = left - reach, top - FACE - reach, left + CELL + reach, top + CELL + reach
            ImageDraw.Draw(mask).rounded_rectangle([2 * side for side in box], 2 * reach, fill=255)
    return mask.reduce(2)


def masonry(tone, stones, seed, joint=0.5, spread=0.1):
    """Bevelled stones, given as (left, top, width, height); one that runs off the right edge comes in on the left."""
    image = Image.new("RGB", SIZE, shade(tone, joint))
    pen, chance = ImageDraw.Draw(image), random.Random(seed)
    for left, top, width, height in stones:
        colour = shade(tone, 1 - chance.uniform(0, spread))
        for x in (left, left - CELL):
            pen.rounded_rectangle((x + 1, top + 1, x + width - 1, top + height - 1), 4, shade(colour, 0.86))
            pen.rounded_rectangle((x + 1, top + 1, x + width - 2, top + height - 3), 4, shade(colour, 1.1))
            pen.rounded_rectangle((x + 2, top + 3, x + width - 2, top + height - 3), 4, colour)
    for _ in range(60):
        x, y = chance.randrange(CELL), chance.randrange(CELL)
        pen.rectangle((x, y, x + chance.randrange(3), y + 1), shade(image.getpixel((x, y)), chance.uniform(0.9, 1.06)))
    return mottled(image, 20, 9).convert("RGBA")


def courses(first, height, count):
    return [(left + 20 * (row % 2), first + row * height, 40, height) for row in range(count) for left in (0, 40)]


def crack(image, tone, *points):
    ImageDraw.Draw(image).line([(x, y + 1) for x, y in points], shade(tone, 1.15))
    ImageDraw.Draw(image).line(points, shade(tone, 0.5))
    return image


@style
def floor_tile(tone, worn=False):
    if worn:
        return crack(masonry(tone, [(0, 0, 80, 80)], 3, 0.68), tone, (14, 2), (24, 22), (20, 34), (38, 48), (42, 62))
    return masonry(tone, [(0, 0, 46, 38), (46, 0, 34, 38), (0, 38, 30, 42), (30, 38, 50, 42)], 1, 0.72, 0.08)


@functools.cache
def coping_stones(tone):
    return masonry(tone, courses(0, 20, 4), 2, 0.62, 0.14)


@functools.cache
def wall_face(tone, worn):
    face = masonry(tone, courses(CELL - FACE, 15, 3), 4 + worn, 0.36, 0.2)
    if worn:
        crack(face, shade(tone, 0.7), (48, 38), (42, 50), (50, 58), (44, 72))
    dark = gradient((CELL, FACE), (170,) * 3, (20,) * 3, (0,) * 3, (30,) * 3, (130,) * 3).convert("L")
    shadows = Image.new("L", SIZE)
    shadows.paste(dark, (0, CELL - FACE))
    return coat(face, "black", shadows)


@style
def wall_tile(theme, neighbours, worn=False):
    def within(reach):
        return near_floor(neighbours, reach)

    image = coat(canvas(SIZE), "black", within(COPING + 5).filter(ImageFilter.BoxBlur(4)), 0.7)
    coat(image, shade(theme.coping, 0.3), within(COPING))
    coat(image, coping_stones(theme.coping), within(COPING - 2))
    coat(image, shade(theme.coping, 1.3), within(4))
    coat(image, shade(theme.coping, 0.25), within(1))
    if has_face(neighbours):
        coat(image, wall_face(theme.face, worn), within(0))
        sides = neighbours.split()[1]
        for x in [x for x, flag in ((0, sides[0]), (CELL - 2, sides[2])) if flag == "1"]:
            image.paste(shade(theme.face, 0.25) + (255,), (x, CELL - FACE, x + 2, CELL))
    return image


@style
def stairwell(tone):
    image = coat(canvas(SIZE), "ink", rounded(SIZE, 8))
    coat(image, gradient(SIZE, shade("gold", 1.4), "gold", "bronze"), rounded(SIZE, 8, 2))
    coat(image, "black", rounded(SIZE, 8, 6))
    pen = ImageDraw.Draw(image)
    for step in range(5):
        left, top, light = 8 + 3 * step, 8 + 12 * step, 1.1 - 0.2 * step
        pen.rectangle((left, top, CELL - 1 - left, top + 11), shade(tone, light * 0.45))
        pen.rectangle((left, top, CELL - 1 - left, top + 7), shade(tone, light))
    return image


def stairs(theme):
    return stairwell(theme.floor).add(arrow(34, 30, "yellow", "down"), y=-14)


for name, theme in MAPS.items():
    sheet(name, {f"{name}-{FLOOR_TILE:02}1.png": floor_tile(theme.floor),
                 f"{name}-{FLOOR_TILE:02}2.png": floor_tile(theme.floor, worn=True),
                 f"{name}-exit.png": stairs(theme)})
    for number, neighbours in WALL_TILES.items():
        sheet(name, {f"{name}-{number:02}1.png": wall_tile(theme, neighbours)})
        if has_face(neighbours):
            sheet(name, {f"{name}-{number:02}2.png": wall_tile(theme, neighbours, worn=True)})
sheet("pub_map")


@style
def flame(width, height, tone):
    size = width, height
    image = canvas(size, tone)
    for share, colour in ((1, tone), (0.68, mix(tone, "yellow", 0.6)), (0.36, (255, 252, 230))):
        half, top = share * width / 2, height * (1 - share)
        belly = height - half - 1
        tongue = polygons(size, [(width / 2 - half, belly), (width * 0.55, top), (width / 2 + half, belly)])
        ImageDraw.Draw(tongue).ellipse((width / 2 - half, belly - half, width / 2 + half - 1, belly + half), 255)
        coat(image, colour, tongue.filter(ImageFilter.BoxBlur(0.6)))
    return image


@style
def fire_bowl(width, height, stem):
    """A bowl on a stem of this width."""
    size, middle = (width, height), width / 2
    shapes = ([(1, 1), (width - 1, 1), (width * 0.72, height * 0.36), (width * 0.28, height * 0.36)],
              [(middle - stem / 2, 4), (middle + stem / 2, 4), (middle + stem / 2, height - 6), (middle + stem, height - 1),
               (middle - stem, height - 1), (middle - stem / 2, height - 6)])
    shape = polygons(size, *shapes)
    image = coat(canvas(size), "ink", shape.filter(ImageFilter.MaxFilter(3)))
    return coat(image, gradient(size, shade("bronze", 1.3), shade("bronze", 0.6), "slate"), shape)


def light(name, tone, holder, holder_y, fire, fire_y):
    figure = skeleton(name).slot("halo", glow(200, 200, tone).fade(0.34), y=fire_y)
    figure.slot("holder", holder, y=holder_y).slot("fire", fire, y=fire_y)
    figure.clip("idle", 0.9, pulse(1.08, "halo"), sway(5, "fire"),
                keys("scale", "fire", (0, 1), (0.2, (0.92, 1.12)), (0.5, (1.05, 0.94)), (0.75, (0.95, 1.08)), (1, 1)))


for number, theme in THEMES.items():
    light(f"map{number}_obj_w_1", theme.flame, fire_bowl(22, 28, 4), 10, flame(18, 30, theme.flame), 36)
    light(f"map{number}_obj_f_1", theme.flame,
          blank(64, 64).add(shadow(64, 22), y=-18).add(fire_bowl(54, 44, 14)), 8, flame(34, 50, theme.flame), 50)
    sheet("backroom", {f"backroom-exit-{number}.png": stairs(theme)})

skeleton("fx-walllight", glow(70, 70, "ice").fade(0.7).add(icon("✨", 28))).clip("idle", 2.2, blink(0.15))


@style
def bedrock(tone):
    """A quarter of a backdrop block's size; it joins itself on all four sides."""
    width, height = 205, 380
    image, chance = Image.new("RGB", (3 * width, 3 * height), shade(tone, 0.24)), random.Random(7)
    for _ in range(420):
        x, y, reach = chance.uniform(0, width), chance.uniform(0, height), chance.uniform(4, 13)
        colour = shade(tone, chance.uniform(0.2, 0.34))
        for left, top in [(x + width * column, y + height * row) for column in range(3) for row in range(3)]:
            ImageDraw.Draw(image).regular_polygon((left, top, reach), 5, x * 7, colour, shade(tone, 0.17))
    return image.filter(ImageFilter.GaussianBlur(0.7)).crop((width, height, 2 * width, 2 * height)).convert("RGBA")


for number, theme in THEMES.items():
    block = skeleton(f"fx_map_background{number}", atlas="fx_map_background")
    block.attach("rock", "rock", bedrock(theme.coping), scale=4)
    chance, drifts = random.Random(number), []
    for mote in map("mote{}".format, range(14)):
        block.slot(mote, glow(14, 14, theme.flame), chance.uniform(-380, 380), chance.uniform(-740, 660))
        peak = chance.uniform(0.2, 0.8)
        drifts += [move((0, 0), (chance.uniform(-24, 24), 80), mote), keys("color", mote, (0, 0), (peak, 0.6), (1, 0))]
    block.clip("animation", 7, show("rock"), *drifts)

curtain = skeleton("fx_switch").attach("body", "body", fill(8, 8, "black"), scale=160)
curtain.clip("start", 0.35, show("body"), keys("color", "body", (0, 0), (0.9, 1)))
curtain.clip("end", 0.4, show("body"), keys("color", "body", (0.1, 1), (1, 0)))
