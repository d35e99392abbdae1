#!/usr/bin/python3
"""A sprite sheet holds every frame whole, with no two overlapping, on a page whose sides stay within the longest that
phones take, and wastes no more of it than shelves on the usual width would."""

import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "sample"))

from PIL import Image  # noqa: E402

from kit import formats  # noqa: E402


def images_of(sizes):
    return {f"frame{index}": Image.new("RGBA", size, (index % 256, 40, 90, 255)) for index, size in enumerate(sizes)}


def usual_area(images):
    sizes = {key: (image.width + 2 * formats.GUTTER, image.height + 2 * formats.GUTTER) for key, image in images.items()}
    area = sum(width * height for width, height in sizes.values())
    width = max([4, round(math.sqrt(area) * 1.1)] + [width for width, _ in sizes.values()])
    return width * formats._shelves(sizes, width)[1]


def faults(name, images):
    page, corners = formats._pack(images)
    found = []
    if max(page.size) > formats.LONGEST_PAGE:
        found.append(f"{name}: a page of {page.size}")
    if page.width * page.height > usual_area(images):
        found.append(f"{name}: {page.size} wastes more than the usual width")
    boxes = []
    for key, (x, y) in corners.items():
        box = (x, y, x + images[key].width, y + images[key].height)
        if x < 0 or y < 0 or box[2] > page.width or box[3] > page.height:
            found.append(f"{name}: {key} at {box} leaves the page {page.size}")
        elif page.crop(box).tobytes() != images[key].tobytes():
            found.append(f"{name}: {key} is not whole on the page")
        boxes.append((key, box))
    for index, (key, box) in enumerate(boxes):
        for other, other_box in boxes[index + 1:]:
            if box[0] < other_box[2] and other_box[0] < box[2] and box[1] < other_box[3] and other_box[1] < box[3]:
                found.append(f"{name}: {key} and {other} overlap")
    return found


def main():
    generator = random.Random(7)
    cases = {
        "one frame": [(30, 20)],
        "panels and buttons": [(574, 604), (600, 490), (600, 470), (620, 76), *[(170, 60)] * 6, (60, 60)],
        "one wide and many small": [(2000, 40), *[(24, 24)] * 120],
        "tall ones that would make a long page": [(600, 1100)] * 12,
        "random": [(generator.randint(1, 300), generator.randint(1, 300)) for _ in range(80)],
    }
    found = [fault for name, sizes in cases.items() for fault in faults(name, images_of(sizes))]
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
