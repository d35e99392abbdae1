"""The pet screen of the pet at war: its equipment and skill tabs."""

from kit import *

texts({
    731003: "Now", 731004: "Next level", 731005: "Choose a pet to go with you first.",
    731006: "Unlocked at pet level %d", 731014: "Not enough pet books.",
})

for name, mark in {"equipment": "🦴", "skill": "✨"}.items():
    sheet("ui_pets_title_get", {f"ui_pest_btn_{name}_{state}.png": blank(126, 84).add(button(122, 74, tone, mark))
                                for state, tone in (("01", "wood"), ("02", "gold"))})

# The equipment tab: the pet on its backdrop with three slots. The score plate is a light behind the pet, and it and
# the name plate lie under the backdrop, so the backdrop is a frame over a light veil that lets them through.
sheet("icon_pets_sheet", {
    "ui_pets_equipment_line.png": blank(300, 440).add(fill(288, 428, "ink", 0.3)).add(frame(300, 440, "bronze", 3))
                                  .add(shadow(110, 30), y=-50),
    "ui_pets_equipment_power.png": blank(170, 130).add(glow(160, 120, "white").fade(0.6)),
    "ui_pets_article.png": plate(170, 34, "parchment"),
    "ui_pets_head.png": cell(92, 92, "stone", "🎩"),
    "ui_pets_amulet.png": cell(92, 92, "stone", "📿"),
    "ui_pets_clothes.png": cell(92, 92, "stone", "🧥"),
})

# The skill tab. The list reaches up to the pet's frame and no further; the buttons leave room for the pet books line
# above them.
sheet("ui_pets_skill", {
    "ui_skill_bg_01.png": panel(620, 220, "ink"),
    "ui_skill_bg_02.png": plate(400, 740, "parchment"),
    "ui_skill_bg_03.png": plate(150, 684, "stone"),
    "ui_skill_effect.png": frame(112, 112, "yellow", 5),
    "ui_skill_lock_01.png": cell(92, 92, "slate"),
    "ui_skill_lock_02.png": plate(70, 24, "ink"),
    "ui_skill_lock_03.png": fill(84, 84, "black", 0.4),
    "ui_skill_lock_04.png": icon("🔒", 34),
    "ui_skill_blue_02.png": plate(70, 24, "blue"),
    "ui_pets_bean_01.png": disc(26, 26, "green", "🫘"),
})
sheet("ui_pets_skill_btn", {
    "ui_btn_unlock.png": button(210, 48, "green", "🔓"),
    "ui_btn_upgrade.png": button(210, 48, "gold", "⬆️"),
})
sheet("general_ui_symbol", {"symbol_gaming_upgrade.png": icon("📗", 30)})
table("petskillupgrade.plist", {level: {"levelupcost": 2 + 3 * level} for level in range(1, 11)})
