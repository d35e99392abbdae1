"""One page with the pictures of an area, for looking them over."""

from PIL import Image, ImageDraw

from . import catalogue, paint
from .art import Art

PAGE_WIDTH = 1400
LARGEST = 320
GAP = 10
NAME_HEIGHT = 14


def _pictures_of(area):
    for label, name, value, origin in catalogue.definitions():
        art = value[3].get("frame") if label.endswith(" attachment") else value
        if isinstance(art, Art) and origin.startswith(f"{area}.py:"):
            image = art.image()
            yield name, paint.fitted(image, LARGEST, LARGEST) if max(image.size) > LARGEST else image


def contact_sheet(area):
    typeface = paint.typeface("dejavu/DejaVuSansCondensed.ttf", 11)
    placed, x, top, bottom = [], GAP, GAP, GAP
    for name, image in sorted(_pictures_of(area), key=lambda entry: -entry[1].height):
        width = max(image.width, round(typeface.getlength(name)))
        if x + width > PAGE_WIDTH:
            x, top = GAP, bottom
        placed.append((name, image, x, top))
        x, bottom = x + width + GAP, max(bottom, top + NAME_HEIGHT + image.height + GAP)
    page = Image.new("RGBA", (PAGE_WIDTH, bottom), (70, 70, 78))
    for name, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name, font=typeface)
        page.alpha_composite(image, (x, y + NAME_HEIGHT))
    return page
