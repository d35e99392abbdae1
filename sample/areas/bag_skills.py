"""The bag's skill tab and the runes screen."""

from kit import *

# The tree. Its tiers lie 75 apart.

texts({513044: "Passive"})
sheet("game_ui_package_skill", {
    "ui_skill_bg_line_start.png": fill(280, 3, "bronze", 0.6),
    "ui_skill_bg_line_vertical.png": fill(6, 75, "bronze", 0.5),
    "ui_skill_bg_line_big.png": disc(22, 22, "sand"),
    "ui_skill_bg_line_small.png": fill(16, 3, "bronze", 0.7),
    "ui_skill_banner_skill.png": cell(80, 80, "bronze"),
    "ui_skill_banner_skill_select.png": blank(74, 72).add(disc(28, 28, "green", "+"), 23, -22),
})
for tone in ("red", "blue"):
    sheet("game_ui_package_skill", {
        f"ui_skill_banner_skill_{tone}_enable.png": cell(74, 72, "gold"),
        f"ui_skill_banner_skill_{tone}_unable.png": plate(74, 72, tone).fade(0.4),
        f"ui_skill_line_{tone}_1.png": fill(8, 75, tone),
        f"ui_skill_line_{tone}_1_dot.png": disc(16, 16, tone),
        f"ui_skill_line_{tone}_2.png": fill(57, 6, tone),
        f"ui_skill_banner_attribute_{tone}.png": blank(296, 58).add(plate(266, 52, tone).fade(0.25)),
    })

cell_effects = skeleton("fx_skillselect")
for slot, art in {"lock": icon("🔒", 30), "select": frame(80, 78, "yellow", 5), "addable": frame(74, 72, "green", 4),
                  "addpoint": glow(150, 150, "yellow")}.items():
    cell_effects.slot(slot, art)


def showing(slot):
    """One skeleton holds all the effects of a cell; a clip hides those of the others."""
    return [show(slot)] + [hide(other) for other in ("lock", "select", "addable", "addpoint") if other != slot]


cell_effects.clip("lock", 0.01, *showing("lock"))
cell_effects.clip("unlock", 0.6, *showing("lock"), shake(on="lock"), fade_out(on="lock"))
cell_effects.clip("select", 0.2, *showing("select"), grow(1.25, 1, on="select"))
cell_effects.clip("addable", 1.2, *showing("addable"), blink(on="addable"))
cell_effects.clip("addpoint", 0.5, *showing("addpoint"), grow(on="addpoint"), fade_out(on="addpoint"))

tier = skeleton("fx_skillpoint").slot("red", disc(28, 28, "red")).slot("blue", disc(28, 28, "blue"))
for tone, other in (("red", "blue"), ("blue", "red")):
    tier.clip(f"skillpoint_{tone}", 0.5, hide(other), grow(2.5, 1, on=tone))
    tier.clip(f"skillpoint_{tone}_end", 0.01, hide(other))

start = skeleton("fx_startpoint", disc(52, 52, "gold", "⭐")).clip("normal", 0.01)
start.clip("addred", 0.4, pulse(1.3), flash("ff8080ff")).clip("addblue", 0.4, pulse(1.3), flash("80a0ffff"))

# The attribute list and the info panel

sheet("game_ui_package_skill", {
    "ui_skill_banner_attribute.png": panel(290, 640, "parchment"),
    "ui_skill_banner_attribute_select.png": frame(270, 56, "gold", 4),
    "ui_skill_banner_point.png": button(100, 44, "sand"),
    "ui_skill_btn_pluspoint.png": blank(68, 50).add(disc(44, 44, "green", "+"), x=8),
    "ui_skill_banner_skillinfo.png": panel(290, 336, "parchment"),
    "ui_skill_icon_point.png": disc(64, 64, "gold", "⭐"),
})
sheet("game_ui_runes_skill_btn", {
    "ui_skill_rune_box.png": cell(58, 58, "slate"),
    "ui_btn_replace_1.png": blank(170, 58).add(button(150, 48, "purple", "Runes"), x=8),
})

# The runes screen

texts({
    450001: "The skill works as it is, without a rune.",
    513067: "You do not have enough rune score.",
    513072: "You have",
    513073: "Cost",
    513075: "Next level:",
    513076: "Fully upgraded",
    513077: "Locked",
})
sheet("game_ui_package_rune", {
    "ui_rune_paper.png": panel(540, 830, "parchment"),
    "ui_rune_bg_upper.png": plate(490, 206, "sand"),
    "ui_rune_bg_lower.png": plate(490, 250, "sand"),
    "ui_rune_bg_arrow.png": arrow(34, 18, "bronze", "up"),
    "ui_rune_occlusion.png": fill(470, 4, "bronze"),
    "ui_rune_decorate.png": blank(110, 16).add(fill(100, 2, "bronze")).add(disc(12, 12, "gold"), x=48),
    "ui_rune_stone_bg.png": cell(96, 96, "slate"),
    "ui_rune_stone_bg _1.png": cell(96, 96, "gold"),
})
UNLOCK = button(230, 64, "green").add(caption("Unlock", 104, 36, "white"), x=-46).add(icon("🧿", 30), x=30)
sheet("game_ui_rune_btn", {
    "ui_btn_unlock_1.png": UNLOCK,
    "ui_btn_unlock_2.png": UNLOCK.grey(),
    "ui_btn_use_1.png": button(200, 64, "green", "Use"),
    "ui_btn_use_2.png": button(200, 64, "green", "Use").grey(),
    "ui_rune_btn_arrow.png": disc(64, 64, "green").add(arrow(30, 28, "white", "up")),
    "ui_rune_btn_arrow1.png": disc(64, 64, "gold", "⭐"),
    "ui_rune_btn_lock.png": disc(64, 64, "slate", "🔒"),
})
