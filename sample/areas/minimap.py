"""Both minimaps: their frames, terrain, icons and fog."""

from kit import *
from kit.paint import canvas, coat, oval, polygons, rounded, shade
from PIL import Image, ImageDraw

texts({513104: "Dawn", 513105: "Morning", 513106: "Noon", 513107: "Evening", 513108: "Night", 513109: "Midnight",
       521009: "Fl. %d", 521010: "Boss", 521011: "Camp"})

# The large map's sheet has the colour of the fog, so the fog needs no extension beyond its grid.
FOG, GROUND, WALL = (26, 24, 36), (168, 154, 126), (84, 78, 104)
OPEN_GROUND = 16


@style
def wall_piece(joins):
    """Joined to the walls above (1), right (2), below (4) and left (8) of it."""
    image = Image.new("RGBA", (20, 20), shade(WALL, 0.6))
    up, right, down, left = (bool(joins & side) for side in (1, 2, 4, 8))
    ImageDraw.Draw(image).rectangle((0 if left else 2, 0 if up else 2, 19 if right else 17, 19 if down else 17), WALL)
    return image


sheet("map-small", {f"map-small-{joins:02}1.png": wall_piece(joins) for joins in range(OPEN_GROUND)}
      | {f"map-small-{OPEN_GROUND}1.png": fill(20, 20, shade(GROUND, 0.92)).add(fill(18, 18, GROUND))})


@style
def fog(side, number):
    """The picture's number says which corners are open: top right 1, top left 2, bottom right 4, bottom left 8."""
    top_right, top_left, bottom_right, bottom_left = (not number & corner for corner in (1, 2, 4, 8))

    def opacity(x, y):
        closed = (top_left * (1 - x) + top_right * x) * (1 - y) + (bottom_left * (1 - x) + bottom_right * x) * y
        return round(255 * max(0, min(1, (closed - 0.3) / 0.6)))

    mask = Image.new("L", (side, side))
    mask.putdata([opacity((x + 0.5) / side, (y + 0.5) / side) for y in range(side) for x in range(side)])
    return coat(canvas(mask.size, FOG), FOG, mask)


for name, side in {"war_shadow_big": 20, "war_shadow_small": 10}.items():
    sheet(name, {f"{name}_{number}.png": fog(side, number) for number in range(16)})
sheet("war_shadow_extension", {"war_shadow_extension.png": blank()})


@style
def marker(shape, tone, side=22, edge="ink"):
    """Bold enough to be read at ten points."""
    size, middle = (side, side), side / 2
    outline = {"dot": lambda inset: oval(size, inset), "box": lambda inset: rounded(size, 5, inset + 1),
               "gem": lambda inset: polygons(size, [(middle, inset), (side - inset, middle), (middle, side - inset),
                                                    (inset, middle)])}[shape]
    return coat(coat(canvas(size), edge, outline(0)), tone, outline(3))


def chest(tone):
    return marker("box", tone).add(fill(16, 2, "ink")).add(fill(4, 6, "ink"))


def service(emoji, tone="white"):
    return marker("dot", tone, 28).add(icon(emoji, 20))


ICONS = {
    "hero": marker("dot", (40, 140, 255), 24, "white"),
    "stair": marker("box", (60, 200, 90), 28, "white").add(arrow(18, 18, "white", "down")),
    "monster": marker("dot", (230, 44, 44)),
    "coin": blank(20).add(marker("dot", "yellow", 14)),
    "item": chest("orange"), "material": chest("white"), "chest": chest("orange"), "goldenchest": chest("yellow"),
    "petgoldenchest": chest("ice"),
    "item_disable": chest("grey"), "material_disable": chest("grey"), "chest_disable": chest("grey"),
    "shop": service("💰"), "blacksmith": service("⚒️"), "enchant": service("🔮"), "fishpond": service("🐟"),
    "story": service("📜"), "event": service("❗", "yellow"), "backroom": service("🚪", "ice"),
}
for name, emoji in {"golditem": "👼", "archive": "⛲", "relict": "🗿"}.items():
    ICONS |= {name: service(emoji), f"{name}_disable": service(emoji).grey()}
for name, tone in {"life": "red", "mp": "blue", "atk": "orange", "def": "teal", "int": "purple"}.items():
    ICONS[f"rune{name}"] = marker("gem", tone, 24)
for number, tone in enumerate(["green", "blue", "red", "yellow", "purple"], 1):
    ICONS[f"essence{number:02}"] = marker("gem", tone, 24, "white")
sheet("ui_minimap", {f"ui_icon_minimap_{name}.png": art for name, art in ICONS.items()})


@style
def with_window(art, left, top, width, height):
    image = art.image().copy()
    image.paste((0, 0, 0, 0), (left, top, left + width, top + height))
    return image


def corner_frame(rim):
    body = plate(180, 204, "ink").add(frame(180, 204, rim, 3)).add(frame(156, 156, rim, 3), y=13)
    return with_window(body.add(arrow(16, 16, "gold", "down"), -48, -78), 15, 14, 150, 150)


def cover(title):
    return frame(640, 740, "bronze", 8).add(banner(280, 56, "blood", title), y=342)


sheet("ui_minimap", {
    "ui_minimap_bg.png": corner_frame("bronze"), "ui_minimap_bg_1.png": corner_frame("yellow"),
    "ui_tavern_weatherbg.png": plate(187, 36, "ink").add(frame(187, 36, "bronze", 2)),
    "ui_tavern_weather_daytime.png": icon("☀️", 26), "ui_tavern_weather_night.png": icon("🌙", 24),
    "ui_icon_minimap_scaledown.png": blank(100).add(disc(72, 72, "slate", "−")),
    "ui_icon_minimap_scaleup.png": blank(100).add(disc(72, 72, "slate", "+")),
})
# The cover is laid a fortieth of the sheet's height below its middle.
sheet("banner_paper", {
    "banner_paper.png": blank(640, 760).add(fill(632, 732, FOG), y=-14),
    "banner_paper_cover_01.png": blank(640, 760).add(cover("Whole floor"), y=5),
    "banner_paper_cover_02.png": blank(640, 760).add(cover("Map"), y=5),
})
