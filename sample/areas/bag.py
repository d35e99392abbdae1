"""The bag screen with its equipment tab, and the popup that describes goods."""

from kit import *

# The screen and its bar

sheet("game_ui_package", {"bg_package.png": panel(640, 1136, "parchment")})
sheet("game_ui_package_bottomBar", {
    "ui_banner_package_bottom.png": bricks(640, 88, "leather"),
    "ui_banner_package_back.png": plate(104, 88, "ink").fade(0.55),
    "ui_icon_package_back.png": blank(104, 84).add(disc(70, 70, "red", "✕")),
})
for name, mark in {"equipment": "🎒", "skill": "⚔️", "document": "📜", "option": "⚙️"}.items():
    sheet("game_ui_package_bottomBar", {
        f"ui_packagetab_{name}_{state}.png": blank(126, 84).add(button(122, 74, tone, mark))
        for state, tone in enumerate(("wood", "bronze", "gold"))})
sheet("game_ui_package_bottomBar", {"ui_packagetab_document_3.png": blank(126, 84).add(button(122, 74, "slate", "🔒"))})

# The equipment tab

texts({
    700018: "Forget all skills and get their points back?",
    700127: "Lock all runes again and get their score back?",
})
sheet("game_ui_package_equip", {
    "ui_banner_equipment_top.png": blank(600, 12).add(fill(590, 2, "bronze", 0.7)),
    "ui_banner_equipment_highlight.png": frame(316, 456, "yellow", 6),
    "ui_banner_equipment_highlight_02.png": frame(284, 136, "yellow", 6),
    "ui_icon_equipment_pointarrow.png": arrow(40, 34, "green", "down"),
})
sheet("game_general_bag", {
    "ui_btn_equipment_destroyitem.png": blank(76, 62).add(button(68, 54, "slate", "🗑️")),
    "ui_btn_equipment_destroyenable.png": blank(76, 62).add(button(68, 54, "gold", "✕")),
    "ui_btn_equipment_destroyconfirm.png": blank(76, 62).add(button(68, 54, "red", "✓")),
})
skeleton("fx_itemlist_itemselect").clip("mutiselect", 0.8, flash("ff3030ff"), pulse)

# The race panel and the attribute sheet

texts({530000: "Race", 521260: "More", 521261: "Spare"})
sheet("game_ui_package_equip", {
    "ui_race_bg.png": panel(278, 130, "sand").add(plate(76, 76, "bronze").fade(0.5), x=-9)
                                             .add(plate(76, 76, "bronze").fade(0.5), x=78),
    "ui_race_bg_02.png": plate(286, 186, "sand"),
    "ui_race_bg_03.png": panel(476, 276, "parchment"),
    "ui_race_sign_raccoon.png": icon("🦝", 38),
    "ui_race_sign_goblin.png": icon("👺", 38),
    "ui_race_sign_werewolf.png": icon("🐺", 38),
    "ui_race_btn_exclusive.png": disc(56, 56, "moss", "💍"),
    "ui_tavern_more.png": button(64, 80, "wood").add(icon("🔍", 36), y=12),
})

# The popup that describes goods

sheet("general_ui_unknownItemPanel", {"ui_generalpanel_bg_01.png": panel(320, 420, "parchment")})
