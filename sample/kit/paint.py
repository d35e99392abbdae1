"""The palette and the brushes that the styles are made of."""

import functools
import random

from PIL import Image, ImageChops, ImageDraw, ImageFont

PALETTE = {
    "black": (10, 9, 14), "ink": (26, 22, 32), "night": (34, 36, 66), "slate": (52, 52, 68), "stone": (88, 84, 94),
    "grey": (128, 126, 130), "silver": (186, 192, 204), "white": (246, 243, 234),
    "leather": (62, 44, 36), "wood": (112, 76, 46), "bronze": (160, 118, 62), "sand": (196, 168, 116),
    "parchment": (226, 206, 160), "gold": (232, 182, 66), "yellow": (244, 220, 96), "orange": (222, 122, 44),
    "red": (178, 50, 46), "blood": (104, 26, 34), "pink": (220, 116, 156), "purple": (128, 76, 176),
    "blue": (58, 112, 188), "ice": (140, 204, 232), "teal": (44, 136, 136), "green": (78, 146, 66), "moss": (62, 84, 54),
}
FONT_FOLDER = "/usr/share/fonts/truetype/"
LETTERING = "dejavu/DejaVuSerifCondensed-Bold.ttf"
SIGNS = "dejavu/DejaVuSans-Bold.ttf"
CJK_LETTERING = "wqy/wqy-microhei.ttc"
EMOJI = "noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size that the colour font has
SMOOTHING = 3


def rgb(tone):
    return PALETTE[tone] if isinstance(tone, str) else tuple(tone[:3])


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(rgb(first), rgb(second)))


def shade(tone, light):
    """Darker below 1, lighter above; shadows lean to violet and lights to cream."""
    return mix((6, 4, 12), tone, light) if light <= 1 else mix(tone, (255, 250, 232), min(light - 1, 1))


def is_light(tone):
    red, green, blue = rgb(tone)
    return 0.3 * red + 0.59 * green + 0.11 * blue > 165


def is_dark(tone):
    red, green, blue = rgb(tone)
    return 0.3 * red + 0.59 * green + 0.11 * blue < 80


def size_of(width, height):
    return max(1, round(width)), max(1, round(width if height is None else height))


def canvas(size, tone="black"):
    return Image.new("RGBA", size, rgb(tone) + (0,))


def gradient(size, *tones):
    """From top to bottom through the tones."""
    column = Image.new("RGB", (1, size[1]))
    steps = len(tones) - 1
    places = [y * steps / size[1] for y in range(size[1])]
    column.putdata([mix(tones[int(place)], tones[int(place) + 1], place % 1) for place in places])
    return column.resize(size, Image.NEAREST)


def radial(size, falloff):
    """A mask of falloff(distance), with distance 0 at the centre and 1 at the middle of each edge."""
    levels = [round(255 * max(0, min(1, falloff(level / 181)))) for level in range(256)]
    return Image.radial_gradient("L").point(levels).resize(size, Image.BILINEAR)


def _smooth_mask(size, draw):
    scale = SMOOTHING if size[0] * size[1] < 150_000 else 2
    mask = Image.new("L", (size[0] * scale, size[1] * scale))
    draw(ImageDraw.Draw(mask), scale)
    return mask.reduce(scale)


def rounded(size, radius, inset=0):
    def draw(pen, scale):
        width, height = ((side - 2 * inset) * scale for side in size)
        if min(width, height) > 3:
            corner = round(inset * scale)
            pen.rounded_rectangle((corner, corner, size[0] * scale - 1 - corner, size[1] * scale - 1 - corner),
                                  int(max(0, min((radius - inset) * scale, min(width, height) / 2 - 2))), fill=255)
    return _smooth_mask(size, draw)


def oval(size, inset=0):
    def draw(pen, scale):
        if min(size) > 2 * inset + 1:
            corner = inset * scale
            pen.ellipse((corner, corner, size[0] * scale - 1 - corner, size[1] * scale - 1 - corner), fill=255)
    return _smooth_mask(size, draw)


def polygons(size, *shapes):
    def draw(pen, scale):
        for points in shapes:
            pen.polygon([(x * scale, y * scale) for x, y in points], fill=255)
    return _smooth_mask(size, draw)


def hollow(outer, inner):
    return ImageChops.subtract(outer, inner)


def coat(image, colour, mask, opacity=1):
    """Paints a tone or an image through a mask."""
    layer = colour.convert("RGBA") if isinstance(colour, Image.Image) else canvas(image.size, colour)
    layer.putalpha(mask if opacity == 1 else mask.point(lambda level: round(level * opacity)))
    image.alpha_composite(layer)
    return image


def mottled(surface, strength=10, patch=14):
    """Soft stains, as on stone or paper."""
    small = (surface.width // patch + 2, surface.height // patch + 2)
    noise = Image.frombytes("L", small, random.Random(str(surface.size)).randbytes(small[0] * small[1]))
    stains = noise.point(lambda level: 255 - level * strength // 255).resize(surface.size, Image.BICUBIC)
    return ImageChops.multiply(surface.convert("RGB"), stains.convert("RGB"))


def faded(image, opacity):
    result = image.copy()
    result.putalpha(image.getchannel("A").point(lambda level: round(level * opacity)))
    return result


def put(image, top, x=0, y=0):
    """Lays top over image, its centre x, y from the image's centre (y up)."""
    layer = canvas(image.size)
    layer.paste(top, (round((image.width - top.width) / 2 + x), round((image.height - top.height) / 2 - y)))
    image.alpha_composite(layer)
    return image


def fitted(image, width, height):
    scale = min(width / image.width, height / image.height)
    return image.resize(size_of(image.width * scale, image.height * scale), Image.LANCZOS)


@functools.cache
def typeface(face, size):
    return ImageFont.truetype(FONT_FOLDER + face, size)


@functools.cache
def _emoji_image(symbol):
    """None for a symbol that the emoji font lacks."""
    image = canvas((160 * len(symbol), 140))
    ImageDraw.Draw(image).text((0, 0), symbol, font=typeface(EMOJI, EMOJI_SIZE), embedded_color=True)
    bounds = image.getchannel("A").getbbox()
    return bounds and image.crop(bounds)


def is_emoji(word):
    return bool(word) and (ord(word[0]) >= 0x2190 or "\u20e3" in word) and _emoji_image(word) is not None


def lettering(text, width, height, tone="white", outlined=True, points=None):
    """Text as large as fits, or of the size in points and only narrowed to fit, so that captions can match."""
    highest = max(map(ord, text), default=0)
    face = CJK_LETTERING if highest >= 0x2E80 else SIGNS if highest >= 0x2190 else LETTERING
    size = 2 * points if points else max(8, round(2 * height / (text.count("\n") + 1)))
    settings = {"font": typeface(face, size), "align": "center", "stroke_width": max(2, size // 14) if outlined else 0}
    left, top, right, bottom = map(round, ImageDraw.Draw(canvas((1, 1))).textbbox((0, 0), text, **settings))
    image = canvas((right - left + 2, bottom - top + 2), "ink" if outlined else tone)
    ImageDraw.Draw(image).text((1 - left, 1 - top), text, fill=rgb(tone), stroke_fill=rgb("ink"), **settings)
    if points:
        return fitted(image, min(width, image.width / 2), image.height / 2)
    return fitted(image, min(width, image.width / 2), min(height, image.height / 2))


def symbol(mark, width, height, tone="white"):
    return fitted(_emoji_image(mark), width, height) if is_emoji(mark) else lettering(mark, width, height, tone)


def marked(image, mark, ground, share=0.66):
    """Centres an emoji, a caption or "emoji caption" on a picture of the tone ground."""
    if mark is None or mark == "":
        return image
    mark = str(mark)
    width, height = image.size
    first, _, rest = mark.partition(" ")
    light = is_light(ground)

    def words(text, room, tall):
        return lettering(text, room, tall, "leather" if light else "white", outlined=not light)

    if not is_emoji(first):
        tall = height * 0.6 if len(mark) <= 2 else min(height * 0.46, 34) * (mark.count("\n") + 1)
        return put(image, words(mark, width * 0.82, min(tall, height * 0.8)))
    if not rest:
        return put(image, symbol(first, width * share, height * share))
    if width < height * 1.8:
        put(image, symbol(first, width * 0.56, height * 0.52), 0, height * 0.12)
        return put(image, words(rest, width * 0.84, min(height * 0.2, 28)), 0, -height * 0.27)
    emblem = symbol(first, height * 0.6, height * 0.6)
    text = words(rest, width * 0.82 - emblem.width - 6, min(height * 0.44, 34))
    put(image, emblem, -(text.width + 6) / 2)
    return put(image, text, (emblem.width + 6) / 2)
