"""The dungeon screen's own parts: status bars, item bar, controls, stairs button, haze and checkpoint."""

from kit import *
from kit.paint import canvas, coat, radial

texts({
    700009: "Return to the title screen?\nEverything gained on this run will be lost.",
    700049: "Not while you are busy.",
    700151: "Checkpoint",
})


def status_rows(prefix, length, height, tones=("red", "blue", "orange")):
    """The code tints each ground and stretches each bar, whose picture is one point wide."""
    bars = {f"{prefix}_{name}_2.png": slice_of(bar(40, height - 6, tone)) for name, tone in zip(("hp", "mp", "xp"), tones)}
    return {f"{prefix}_1.png": fill(length + 2, height - 4, "white", 0.85),
            f"{prefix}_3.png": frame(length + 8, height, "bronze", 3), **bars}


@style
def slice_of(art):
    image = art.image()
    return image.crop((image.width // 2, 0, image.width // 2 + 1, image.height))


# A vignette is a smooth fall-off with no detail finer than a few points, so it is painted at a quarter of the window's
# size and drawn four times as large: the same look for a sixteenth of the pixels on the graphics card.
VIGNETTE_SHRINK = 4


@style
def vignette(tone, clear, solid, opacity):
    """Covers the window when drawn VIGNETTE_SHRINK times as large; `clear` and `solid` are distances from the middle as
    shares of the way to the edge."""
    size = (640 // VIGNETTE_SHRINK, 1136 // VIGNETTE_SHRINK)
    side = 1136 // VIGNETTE_SHRINK
    mask = radial((side, side), lambda d: min(1, max(0, (d - clear) / (solid - clear))) ** 1.5)
    left = (side - size[0]) // 2
    return coat(canvas(size, tone), tone, mask.crop((left, 0, left + size[0], side)), opacity)


sheet("game_ui_playerstate.plist", {
    **status_rows("ui_gaming_playerstate", 208, 32),
    # The bag shows a tried piece's HP and MP in dark red or green, so its bars are pale enough for both to read.
    **status_rows("ui_equipment_playerstate", 158, 26, ((232, 128, 118), (132, 180, 236), "orange")),
    **{f"ui_icon_playerstate_{name}.png": icon(mark, 26)
       for name, mark in (("hp", "❤️"), ("mp", "💧"), ("xp", "⭐"), ("xp_cn", "⭐"), ("money", "💰"))},
    **{f"ui_icon_equipment_state_{name}.png": icon(mark, 20)
       for name, mark in (("hp", "❤️"), ("mp", "💧"), ("xp", "⭐"), ("xp_cn", "⭐"), ("gold", "💰"))},
})

sheet("game_ui_item.plist", {
    "ui_banner_gaming_itemlist.png": panel(532, 545, "slate").add(plate(490, 86, "ink"), x=0, y=212),
    "ui_banner_gaming_itembar_blackcover.png": fill(532, 30, "black", 0.9),
    "ui_banner_gaming_itembar.png": panel(520, 112, "leather"),
    "ui_btn_gaming_itemlist_foldout.png": disc(68).add(arrow(30, 26, "gold", "up"), y=2),
    "ui_btn_gaming_itemlist_fold.png": disc(68).add(arrow(30, 26, "gold", "down"), y=-2),
})
sheet("general_ui_btn_package.plist", {"ui_icon_package.png": disc(96, 96, "leather", "🎒"),
                                       "ui_icon_pets.png": disc(96, 96, "moss", "🐾")})
skeleton("fx_package_skillpoint", disc(34, 34, "green", "+"), x=30, y=32).clip("animation", 1, pulse(1.25))

sheet("ui_downstairs.plist", {
    "ui_btn_downstairs.png": disc(72, 72, "teal", "🪜"),
    "ui_btn_downstairs1.png": disc(72, 72, "teal", "🪜").grey(),
    "ui_btn_downstairs_01.png": glow(120, 120, "ice"),
})

pad = skeleton("fx_controlpad", disc(84, 84, "ink").fade(0.55).add(arrow(44, 40, "parchment", "up"), y=3))
pad.clip("showup", 0.2, pulse(1.15))
pad.clip("start", 0.1, grow(1, 1.2))
pad.clip("loop", 0.6, keys("scale", "body", (0, 1.2), (0.5, 1.28), (1, 1.2)))
pad.clip("end", 0.1, grow(1.2, 1))

marker = skeleton("fx_map_point").slot("body", {"open": frame(72, 72, "green", 5), "barred": frame(72, 72, "red", 5)})
for clip, look in (("point", "open"), ("pointdisable", "barred")):
    marker.clip(clip, 0.5, show("body", look), grow(1, 0.6), fade_out)

haze = skeleton("fx-shadow", atlas="fx_shadow")
haze.slot("body")
haze.attach("body", "wide", vignette("black", 0.4, 1.0, 0.85), scale=VIGNETTE_SHRINK)
haze.attach("body", "tight", vignette("black", 0.1, 0.36, 0.97), scale=VIGNETTE_SHRINK)
haze.clip("fx-shadow1", 3, show("body", "wide"), pulse(1.04))
haze.clip("fx-shadow2", 0.8, show("body", "wide"), keys("scale", "body", (0, 1), (0.2, 1.1), (0.4, 1.02), (0.6, 1.08), (1, 1)))
haze.clip("a_trigger", 0.5, show("body", "tight"), grow(2.5, 1), fade_in)
haze.clip("a_idle", 2, show("body", "tight"), pulse(1.05))
haze.clip("a_end", 0.5, show("body", "tight"), grow(1, 2.5), fade_out)

dream_haze = skeleton("fx_dreamtolm_shadow").slot("body", shown="body")
dream_haze.attach("body", "body", vignette("purple", 0.55, 1.1, 0.45), scale=VIGNETTE_SHRINK)
dream_haze.clip("idle", 4, blink(0.6))

checkpoint = skeleton("fx_checkpoint")
checkpoint.slot("body", {"plain": banner(380, 76), "lettered": banner(380, 76, "blood", "🚩 Checkpoint")})
checkpoint.slot("text_achievement", parent="body")
for clip, look in (("achievement", "plain"), ("checkpoint", "lettered")):
    checkpoint.clip(clip, 2.2, show("body", look), pop, fade_out, events={"guide": 0.8})

# The tavern's furniture, drawn around the points at which the floor places it.
picture("pub-carpet.png", panel(240, 160, "blood", rim="gold"))
skeleton("pub-lamp", glow(120, 120, "orange", "🏮"), y=30).clip("animation", 1.6, pulse(1.06))
skeleton("pub-tableandstool", disc(116, 92, "wood", "🍻", rim="leather"), y=10).clip("idle", 2)
skeleton("pub-stool1", disc(44, 34, "leather", rim="wood")).clip(["cemian", "zhengmian"], 2)
skeleton("pub-tonneau", icon("🛢️", 120), y=60).clip("animation", 2)
skeleton("pub-piano", icon("🎹", 130), x=95, y=60).clip("animation", 1.2, bob(2))
