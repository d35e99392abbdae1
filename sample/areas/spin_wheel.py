"""The daily spin wheel of the mission building, its ring of sign-in lamps and the lamp rewards."""

import math

from PIL import Image, ImageDraw

from areas import equipment, items
from kit import *

RADIUS = 250


@style
def wedge(radius, degrees):
    """A slice of the wheel, its point at the bottom centre, white so that it can be tinted."""
    half = math.radians(degrees / 2)
    width = int(2 * radius * math.sin(half)) + 2
    image = Image.new("RGBA", (width, radius), (0, 0, 0, 0))
    ImageDraw.Draw(image).polygon([(width / 2, radius), (0, radius - radius * math.cos(half)), (0, 0), (width, 0),
                                   (width, radius - radius * math.cos(half))], fill=(255, 255, 255, 255),
                                  outline=(120, 90, 40, 255))
    return image


sheet("camp_shop_spin.plist", {
    "ui_spin_bg.png": panel(600, 880, "leather", rim="gold"),
    "ui_spin_title.png": blank(600, 880).add(banner(360, 70, "gold", "Daily Wheel"), y=390),
    "ui_spin_cover.png": ring(2 * RADIUS + 20, 2 * RADIUS + 20, "gold", 12),
    "ui_spin_pointer.png": arrow(56, 76, "red", "down"),
    "ui_spin_block.png": wedge(RADIUS, 36),
    "ui_spin_bg_black.png": disc(2 * RADIUS, 2 * RADIUS, "black").fade(0.6),
    "ui_spin_icon_again.png": icon("🔁", 64),
    "ui_spin_btn_tips2.png": banner(420, 50, "slate", "Up to ten spins a day"),
    "ui_spin_title_andriod3.png": blank(600, 880).add(caption("Spins left", 200, 40), 180, 330),
    "ui_spin_title_andriod2.png": blank(600, 880).add(banner(360, 70, "gold", "Daily Wheel"), y=390),
    **{f"ui_spin_title_andriod2_{digit}.png": caption(digit, 28, 36, "yellow") for digit in range(10)},
})
sheet("camp_shop_spin_btn.plist", {
    "ui_spin_btn_again.png": button(360, 70, "green").add(caption("Spin again", 150, 40, "white"), x=-90),
    "ui_spin_btn_again_disable.png": button(360, 70, "stone").add(caption("Spin again", 150, 40, "white"), x=-90).grey(),
    "ui_spin_btn_again3.png": caption("Sold out today", 300, 40, "red"),
    "ui_spin_btn_free.png": button(300, 80, "purple", "📺 Free spin"),
    "ui_spin_btn_free_disable.png": button(300, 80, "stone", "📺 Free spin").grey(),
})
effect("fx_spinresult", glow(260, 260, "yellow"), ["show", "loop"], 0.8).slot("item")

# The ring of lamps: seven in a row under the wheel, the reward at their end.
LAMP_X = [-243 + 51 * index for index in range(7)]
OFF, ON = disc(40, 40, "stone"), disc(40, 40, "yellow", "✨")
lights = skeleton("fx_dailybonus_light")
for number, x in enumerate(LAMP_X, 1):
    lights.slot(f"lamp{number}", {"off": OFF, "on": ON}, x=x, y=-340, shown="off")


def lit(count, newest=None):
    shown = [show(f"lamp{number}", "on" if number <= count else "off") for number in range(1, 8)]
    return shown + ([pop(on=f"lamp{newest}")] if newest else [])


lights.clip("idle", 0.1, *lit(0))
for count in range(1, 8):
    lights.clip(f"idle{count}", 0.1, *lit(count))
    lights.clip(f"light{count}", 0.5, *lit(count, count))
lights.clip("disappear", 0.6, *lit(7), *[fade_out(on=f"lamp{number}") for number in range(1, 8)])

reward = skeleton("fx_dailybonus_item", atlas="fx_dailybonus_light")
reward.slot("frame", ring(120, 120, "gold", 6)).slot("dailybonus_item").box("item", 120, 120)
reward.clip("idle", 1.2, bob(4, on="frame"))
reward.clip("getable", 0.8, pulse(1.15, on="frame"), blink(0.5, on="frame"))
reward.clip("itemchange", 0.4, pop(on="frame"))

table("turntableBingoAttribute.plist", {
    1: {"type": 101, "num": 5000, "id": 0},
    2: {"type": 102, "num": 100, "id": 0},
    3: {"type": 103, "num": 2, "id": items.ELIXIR},
})

# The day's prizes by difficulty and floor band: zone1 golden gear, zone2 and zone3 gear, zone4 an item.
GEAR = equipment.BY_RARITY
for difficulty in (1, 2, 3, 4):
    table(f"turntableAttribute_{difficulty}.plist", {band: {
        "zone1": {"rewardID": list(GEAR[equipment.GOLDEN][:4])},
        "zone2": {"rewardID": list(GEAR[equipment.MAGIC][:4])},
        "zone3": {"rewardID": list(GEAR[equipment.COMMON][:4])},
        "zone4": {"rewardID": [items.ELIXIR, items.SEERS_MAP, items.MINERS_PICK]},
    } for band in range(10)})
