"""Chests, coin bags, crystals and dream essences as they lie on a floor."""

from kit import *
from kit.paint import canvas, coat, polygons, shade
from PIL import Image, ImageDraw, ImageFilter

texts({700074: "This chest opens for %d diamonds. Pay?"})


@style
def coffer(tone, trim, opened=False):
    scale = 3
    image = canvas((68 * scale, 72 * scale))
    pen = ImageDraw.Draw(image)

    def part(box, colour, radius=2, edged=True):
        pen.rounded_rectangle([side * scale for side in box], radius * scale, colour,
                              shade("ink", 1) if edged else None, 5 if edged else 0)

    if opened:
        part((5, 6, 63, 34), shade(trim, 0.8), 8)
        part((11, 12, 57, 34), shade(tone, 0.45), 4, edged=False)
        part((3, 30, 65, 46), shade(trim, 1))
        part((8, 34, 60, 43), shade("black", 1), edged=False)
    part((4, 43, 64, 70), shade(tone, 0.8), 3)
    part((6, 55, 62, 56), shade(tone, 0.5), 0, edged=False)
    if not opened:
        part((3, 20, 65, 50), shade(tone, 1), 11)
        part((12, 24, 56, 29), shade(tone, 1.25), edged=False)
        part((3, 42, 65, 50), shade(trim, 1))
    for left in (11, 48):
        part((left, 43 if opened else 20, left + 9, 70), shade(trim, 1.1), 1)
    part((27, 44 if opened else 39, 41, 56), shade(trim, 1.35), 3)
    part((33, 47, 35, 52), shade("ink", 1), 0, edged=False)
    return image.resize((68, 72), Image.LANCZOS)


@style
def gem(tone):
    size = 40, 54
    top, right, bottom, left, middle = (20, 2), (38, 22), (20, 52), (2, 22), (17, 24)
    image = coat(canvas(size), "ink", polygons(size, [top, right, bottom, left]).filter(ImageFilter.MaxFilter(3)))
    for corners, light in (((top, left), 1.6), ((top, right), 1.2), ((bottom, left), 1), ((bottom, right), 0.65)):
        coat(image, shade(tone, light), polygons(size, [*corners, middle]))
    return image


def grounded(name, width):
    return skeleton(name).slot("shadow", shadow(width, width // 3), y=-4)


def container(name, closed, emptied, y):
    figure = grounded(name, 76).slot("body", {"closed": closed, "open": emptied}, y=y, shown="closed")
    figure.slot("burst", rays(130, 130), y=y + 12, color="ffffff00")
    figure.clip("idle", 2.6, keys("scale", "body", (0, 1), (0.84, 1), (0.9, (1.05, 0.95)), (0.95, (0.97, 1.04)), (1, 1)))
    figure.clip(["open", "open2"], 0.7, show("body", "open"), keys("scale", "body", (0, (1.2, 0.8)), (0.15, (0.9, 1.15)), (0.3, 1)),
                keys("color", "burst", (0, 0), (0.2, 1), (1, 0)), grow(0.4, 1.3, "burst"))
    return figure.clip("open1", 0.1, show("body", "open"), keys("scale", "body", (0, 1)))


GOLDEN = "red", "gold"
for name, look in {"woodbox": ((150, 92, 44), "silver"), "goldbox": GOLDEN,
                   "crystalbox": ("purple", "ice"), "petgoldbox": ("teal", "gold")}.items():
    container(f"treasure_{name}", coffer(*look), coffer(*look, opened=True), 26)
container("treasure_jar", icon("🏺", 62), blank(62).add(icon("🏺", 44).turn(80).grey().fade(0.7), y=-12), 24)
crate = container("treasure_bone", glow(76, 62, "gold").add(icon("🦴", 44), -9, -6).add(icon("🦴", 44).flip(), 9, -6).add(icon("🦴", 44).turn(45), y=10),
                  blank(62).add(icon("🦴", 34).grey().fade(0.7), y=-12), 22)
crate.skin("1").attach("body", "closed", icon("🪵", 56), skin="2").attach("body", "open", icon("🍂", 34), skin="2")


def pickup(name, art, y, *idle, taken=(rise(50), fade_out, hide("shadow"))):
    figure = grounded(name, 48).slot("body", art, y=y)
    figure.slot("cover", rays(140, 140, "white"), y=y, color="ffffff00")
    figure.clip("idle", 1.8, *idle)
    figure.clip("open", 0.4, *taken)
    figure.clip("open1", 0.1, hide("body"), hide("shadow"))
    return figure.clip("open_cover", 0.5, hide("body"), hide("shadow"), grow(0.4, 1.3, "cover"),
                       keys("color", "cover", (0, 1), (1, 0)))


pickup("treasure_bag", icon("💰", 42), 16, sway(4))

# The hero's record loops "open" for the runes that he has found.
crystal = pickup("fx_rune", gem("white"), 26, bob(6), taken=(pulse(1.15),))
for skin, tone in {"life": "red", "mp": "blue", "atk": "orange", "def": "teal", "int": "purple"}.items():
    crystal.skin(f"rune-{skin}", body=glow(84, 84, tone).add(gem(tone)))

essence = pickup("fx_rune2", glow(60, 60, "white"), 30, bob(6), pulse)
for skin, tone in enumerate(["green", "blue", "red", "yellow", "purple"], 1):
    essence.skin(skin, body=glow(90, 90, tone).add(disc(36, 36, tone, "✨", rim="white")))
