"""The smithy's four benches, the golden touch, the enchantment desk and the package screens."""

from kit import *

# A bench is wider than a phone and taller than what shows of it: only the lowest 311 points reach into the window.
BENCH_WIDTH, BENCH_HEIGHT = 768, 448


def switchable(name, width, height, tone, mark, off="_disable"):
    art = button(width, height, tone, mark)
    return {f"{name}.png": art, f"{name}{off}.png": art.grey()}


def socket(tone, emoji=None, size=88):
    art = blank(size).add(plate(size - 6, size - 6, "black")).add(frame(size - 4, size - 4, tone, 3))
    return art.add(icon(emoji, 44).fade(0.25)) if emoji else art


def on_bench(y):
    """From a height above the bench's lower edge to one above its centre."""
    return y - BENCH_HEIGHT / 2


# The smithy

texts({
    513037: "Drag a rare piece of equipment here",
    513038: "Now add a second piece to melt into it",
    513039: "Chance",
    513040: "Success! It is stronger than before.",
    513041: "It failed, and the material is lost.",
    513042: "Cost",
    513043: "Choose the attribute to remodel",
    513069: "Golden equipment",
    513070: "Dark golden equipment",
    513071: "Part of a suit",
    513079: "Drag an unidentified piece here",
    521017: "This cannot be made any stronger",
    521210: "Blessings:",
    521211: "Chance",
    700048: "You do not have enough repair materials.",
    700154: "Spend %d hammers to unlock this attribute and remodel it?",
    700155: "You do not have enough hammers.",
    700156: "You do not have enough strengthening ore.\\nSmelt spare equipment to get more.",
    700157: "Smelting\n \n ",  # the blank lines lift the title clear of the list
})

sheet("ui_smithy", {
    "ui_smithy_banner.png": bricks(BENCH_WIDTH, BENCH_HEIGHT, "night")
        .add(fill(BENCH_WIDTH, 8, "bronze"), y=on_bench(4))
        .add(panel(620, 256, "ink"), y=on_bench(142))
        .add(icon("⚒️", 40), y=on_bench(278)),
    "ui_smithy_banner_target.png": socket("gold", "🗡️"),
    "ui_smithy_banner_material.png": socket("silver"),
    "ui_smithy_bg.png": plate(244, 104, "black").fade(0.6),
    "ui_smithy_icon_target.png": icon("⚒️", 22),
    "ui_smithy_icon_material.png": icon("🔥", 22),
    "ui_smithy_icon_bottle.png": icon("✨", 22),
    "ui_smithy_icon_line.png": fill(80, 4, "bronze"),
    "ui_smithy_icon_arrow.png": arrow(18, 18, "bronze", "left"),
    "ui_smithy_icon_plus.png": blank(18).add(fill(16, 4, "bronze")).add(fill(4, 16, "bronze")),
    "ui_smithy_banner_attribute_normal.png": plate(250, 34, "black"),
    "ui_smithy_banner_attribute_select.png": plate(250, 34, "black").add(frame(250, 34, "gold", 2)),
    "ui_smithy_banner_attribute_normal_2.png": plate(84, 34, "black"),
    # The furnaces show through the grates; their backs lie behind the wall.
    "ui_decompose_banner_3.png": bricks(640, 280, "night")
        .add(fill(640, 6, "bronze"), y=-137)
        .add(plate(560, 92, "black"), y=-11),
    "ui_decompose_banner_1.png": frame(150, 58, "stone", 5),
    "ui_decompose_banner_2.png": frame(150, 58, "stone", 5),
    "ui_decompose_banner_4.png": glow(220, 170, "orange"),
})
sheet("ui_smithy_buttons",
      switchable("ui_smithy_btn_strengthen", 200, 52, "orange", "Strengthen")
      | switchable("ui_smithy_btn_remodel", 200, 52, "blue", "Remodel")
      | switchable("ui_smithy_btn_repair", 200, 52, "teal", "Analyse")
      | switchable("ui_smithy_btn_decompose", 180, 56, "red", "Smelt"))
sheet("general_ui_symbol", {"symbol_gaming_equipment.png": icon("🔩", 36)})
sheet("general_ui_unknownItemPanel", {"ui_general_lock.png": icon("🔒", 22)})
sheet("ui_tips", {"ui_tips_donate_bg.png": panel(565, 425, "parchment")})
sheet("home_btn_ui", {"ui_btn_outer_deliver.png": button(170, 52, "green", "OK")})

skeleton("effect_burning", icon("🔥", 44), y=22).clip("trigger", 0.7, pulse(1.15), sway(4))

anvil = skeleton("fx_smithy").slot("hammer", icon("🔨", 84), x=36, y=30)
anvil.slot("burst", {"sparks": rays(190, 190, "gold"), "blast": icon("💥", 110), "smoke": icon("💨", 100)})
anvil.slot("blessing", {"stars": icon("✨", 70)}, x=134)
for clip, burst in (("success", "sparks"), ("fail", "blast"), ("fail_harmonious", "smoke")):
    blows = [keys("rotate", "hammer", (0, 0), (0.12, 55), (0.24, -15), (0.36, 55), (0.46, -15), (0.55, 55)),
             hide("hammer", at=0.6), show("burst", burst, at=0.55), keys("scale", "burst", (0.55, 0.4), (1, 1.3)),
             keys("color", "burst", (0.75, 1), (1, 0))]
    anvil.clip(clip, 1.3, *blows, events={"removeitem": 0.75})
    anvil.clip(f"{clip}_add", 1.3, *blows, show("blessing", "stars"), move((0, 0), (-134, 0), "blessing"),
               fade_out("blessing"), events={"removeitem": 0.75})

# The golden touch


def altar(light):
    return (bricks(BENCH_WIDTH, BENCH_HEIGHT, "leather")
            .add(fill(BENCH_WIDTH, 8, "gold"), y=on_bench(4))
            .add(rays(330, 330, "gold").fade(light), y=on_bench(190))
            .add(glow(260, 260, "yellow").fade(light), y=on_bench(190))
            .add(icon("🪽", 96).flip(), -110, on_bench(196)).add(icon("🪽", 96), 110, on_bench(196)))


sheet("ui_goldenfinger_banner", {
    "ui_goldenfinger_banner.png": altar(0.45),
    "ui_goldenfinger_banner_highlight.png": altar(1),
    "ui_goldenfinger_banner_slot.png": socket("gold", size=100),
})
sheet("ui_goldenfinger_btn_goldenfinger", switchable("ui_goldenfinger_btn_goldenfinger", 250, 68, "gold", "Golden touch"))

finger = skeleton("fx_goldenfinger").slot("shine", {"shine": rays(220, 220, "yellow")}).slot("hand", icon("👇", 70), y=100)
finger.clip("animation", 1.4, keys("translate", "hand", (0, (0, 0)), (0.5, (0, -45)), (1, (0, 0))), fade_out("hand"),
            show("shine", at=0.5), keys("scale", "shine", (0.5, 0.3), (1, 1.4)), fade_out("shine"), events={"showresult": 0.7})

# The enchantment desk

texts({
    521031: "Not enough MP",
    700001: "Drag a piece of equipment onto the desk",
    700002: "Add up to three materials",
})

sheet("ui_function_enchantment", {
    "ui_enchant_banner.png": panel(BENCH_WIDTH, 321, (52, 38, 84)),
    "ui_enchant_banner_successrate_1.png": fill(540, 30, (166, 130, 80)),
    "ui_enchant_banner_successrate_2.png": fill(30, 30, (225, 225, 225)),
    "ui_enchant_banner_successrate_3.png": frame(548, 38, "bronze", 4),
    "ui_enchant_banner_successrate_line.png": fill(2, 30, "ink"),
    "ui_enchant_enchantinfo_unable.png": plate(184, 38, "black").fade(0.5),
    "ui_enchant_enchantinfo_enable.png": plate(184, 38, (150, 150, 150)).add(frame(184, 38, "white", 2)),
    "ui_enchant_slot_equipment.png": socket("gold", "🗡️"),
    "ui_enchant_slot_material.png": socket("purple", "🌿"),
    "ui_enchant_icon_arrow.png": blank(44).add(arrow(24, 28, "gold", "left")),
})
confirm = button(240, 54, "purple").add(caption("Enchant", 112, 30, "white"), x=50)
sheet("btn_enchant_enchantconfirm", {"btn_enchant_enchantconfirm.png": confirm,
                                     "btn_enchant_enchantconfirm_disable.png": confirm.grey()})
sheet("general_icon_symbol", {"symbol_gaming_mp.png": icon("💧", 32)})

tube = skeleton("fx_enchant_tube").slot("light", {"light": frame(548, 38, "yellow", 4).add(icon("✨", 28), -240).add(icon("✨", 28), 240)})
tube.slot("spark", {"spark": glow(70, 70, "white")})
tube.slot("burst", {"stars": rays(200, 200, "yellow"), "blast": icon("💥", 100), "smoke": icon("💨", 90)})
tube.clip("fx_enchant_textlight", 1.6, show("light"), blink(on="light"))
for clip, burst in (("success", "stars"), ("fail", "blast"), ("fail_harmonious", "smoke")):
    tube.clip(f"fx_enchant_{clip}", 1.5, show("spark"), hide("spark", at=0.6),
              keys("translate", "spark", (0, (-260, 0)), (0.25, (260, 0)), (0.45, (-140, 0)), (0.6, (0, 0))),
              show("burst", burst, at=0.6), keys("scale", "burst", (0.6, 0.3), (1, 1.3)),
              keys("color", "burst", (0.8, 1), (1, 0)), events={"showresult": 0.9})

# Packages

texts({
    700163: "How many will you open?",
    700164: "Choose %d of these",
    700165: "Chosen",
})

sheet("home_outer_ui", {"ui_outer_build_bg.png": panel(565, 425, "parchment")})
sheet("toolpackage", {
    "ui_toolpackage_bg.png": panel(558, 610, "parchment"),
    "ui_toolpackage_list.png": plate(398, 95, "sand"),
    "ui_toolpackage_frame.png": plate(54, 42),
    "ui_toolpackage_plus.png": button(42, 42, "green", "+"),
    "ui_toolpackage_less.png": button(42, 42, "red", "−"),
})
sheet("toolpackage_btn", switchable("ui_toolpackage_btn_determine", 170, 56, "green", "Take", off="_gray") | {
    "ui_toolpackage_btn_determine_02.png": button(170, 56, "green", "Open"),
    "ui_toolpackage_btn_next.png": button(170, 56, "wood", "Later"),
})
