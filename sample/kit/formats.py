"""The file formats of docs/assets.md. Each maker returns {file name: bytes}."""

import io
import math
import plistlib
import zlib

from PIL import Image, ImageDraw

from . import paint

SCRAMBLE_MARKER = b"TLM"
GUTTER = 2
# The longest side of a page that every phone's graphics card takes.
LONGEST_PAGE = 4096
GLYPHS = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x401, *range(0x410, 0x450), 0x451, *map(ord, "–—‘’“”„•…€™←→★")]


def _plain(value):
    if isinstance(value, dict):
        return {str(key): _plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple, range)):
        return [_plain(item) for item in value]
    return value


def property_list(content):
    """XML without the document type line, which no reader needs."""
    lines = plistlib.dumps(_plain(content), sort_keys=False).split(b"\n")
    return b"\n".join(line for line in lines if not line.startswith(b"<!DOCTYPE"))


def scrambled_table(name, content):
    key = zlib.crc32(name.encode()) % 255 + 1
    body = property_list(content).translate(bytes(byte ^ key for byte in range(256)))
    return {name: SCRAMBLE_MARKER + bytes([key]) + body}


def _png(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=2)
    return stream.getvalue()


def image_file(name, art):
    return {name: _png(art.image())}


def _shelves(sizes, page_width):
    """Shelves of falling height on a page of the given width: each image's corner, and the page's height."""
    corners, x, top, bottom = {}, 0, 0, 4
    for key, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width > page_width:
            x, top = 0, bottom
        corners[key] = (x + GUTTER, top + GUTTER)
        x, bottom = x + width, max(bottom, top + height)
    return corners, bottom


def _pack(images):
    """Shelves of falling height on the page, of the widths tried, that wastes least and whose sides are within
    LONGEST_PAGE (or else of the usual width). Returns the page and each image's corner."""
    sizes = {key: (image.width + 2 * GUTTER, image.height + 2 * GUTTER) for key, image in images.items()}
    area = sum(width * height for width, height in sizes.values())
    narrowest = max([4] + [width for width, _ in sizes.values()])
    widest = max(narrowest, round(math.sqrt(area) * 2))
    best = None
    usual = max(narrowest, round(math.sqrt(area) * 1.1))
    for page_width in sorted({narrowest, usual, widest, *range(narrowest, widest, max(1, (widest - narrowest) // 64))}):
        corners, bottom = _shelves(sizes, page_width)
        fits = max(page_width, bottom) <= LONGEST_PAGE or page_width == usual
        if fits and (best is None or page_width * bottom < best[0] * best[2]):
            best = page_width, corners, bottom
    page_width, corners, bottom = best
    page = paint.canvas((page_width, bottom))
    for key, (x, y) in corners.items():
        # Edges are repeated outwards, so that filtering never shows a seam between tiles.
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            page.paste(images[key], (x + dx, y + dy))
    return page, corners


def sprite_sheet(name, texture, frames):
    images = {art: art.image() for art in frames.values()}
    page, corners = _pack(images)
    rectangles = {frame: dict(zip("xywh", corners[art] + images[art].size)) for frame, art in frames.items()}
    return {name: property_list({"texture": texture, "frames": rectangles}), texture: _png(page)}


def _glyph(letter, typeface, outline):
    left, top, right, bottom = typeface.getbbox(letter, stroke_width=outline, anchor="ls")
    size, origin = (right - left + 2, bottom - top + 2), (1 - left, 1 - top)
    image = paint.canvas(size, "ink" if outline else (255, 255, 255))
    for stroke, tone in ([(outline, "ink")] if outline else []) + [(0, (255, 255, 255))]:
        mask = Image.new("L", size)
        ImageDraw.Draw(mask).text(origin, letter, 255, typeface, "ls", stroke_width=stroke)
        paint.coat(image, tone, mask)
    return image, left - 1, top - 1


def bitmap_font(name, face, size, line_height, outline):
    typeface = paint.typeface(face, size)
    base = round(line_height / 2 + size * 0.34)
    glyphs = {code: _glyph(chr(code), typeface, outline) for code in GLYPHS}
    page, corners = _pack({code: image for code, (image, _, _) in glyphs.items()})
    texture = name.removesuffix(".fnt") + ".png"
    lines = [f"info size={size}", f"common lineHeight={line_height} base={base}", f'page file="{texture}"']
    for code, (image, left, top) in glyphs.items():
        x, y = corners[code]
        # Screens join "current/" and "maximum" with an overlap, which a slash must leave room for.
        room = 3 if outline and chr(code) == "/" else 0
        lines.append(f"char id={code} x={x} y={y} width={image.width} height={image.height} xoffset={left + room // 2} "
                     f"yoffset={base + top} xadvance={round(typeface.getlength(chr(code))) + 2 * room}")
    return {name: "\n".join(lines + [""]).encode(), texture: _png(page)}


def verbatim(name, content):
    return {name: content}
