"""The battle panel, the buff tips and the popups that slide in over the floor."""

from kit import *

texts({511004: "Weak to ", 512001: "Choose a cell"})

# Elements: as a weak point, as an attack and as a defence.
ELEMENTS = {"fire": ("🔥", "red"), "water": ("💧", "blue"), "wood": ("🌿", "green"), "light": ("☀️", "gold"),
            "dark": ("🔮", "purple")}
for name, (emoji, tone) in ELEMENTS.items():
    sheet("general_ui_symbol", {
        f"symbol_monsterattribute_{name}_0.png": icon(emoji, 24),
        f"symbol_monsterattribute_{name}_1.png": icon(emoji, 26).add(icon("🗡️", 15), 6, -6),
        f"symbol_monsterattribute_{name}_2.png": icon(emoji, 26).add(icon("🛡️", 15), 6, -6),
    })
sheet("general_ui_symbol", {"symbol_gaming_xp_cn.png": caption("经验", 44, 26)})

# The monster. The lower banner is only the area that folds the information away: the rows have their own plates.
sheet("game_ui_battle", {
    "ui_banner_gaming_battle_monsterinfo_2.png": blank(300, 82).add(banner(290, 44), y=9),
    "ui_banner_gaming_battle_monsterinfo_1.png": blank(230, 110),
    "ui_banner_gaming_battle_monsterinfo_back.png": blank(140, 71).add(plate(100, 26).fade(0.8)),
    "ui_gaming_battle_monsterhp_1.png": bar(228, 24, "ink"),
    "ui_gaming_battle_monsterhp_2.png": bar(228, 24, "red"),
    "ui_gaming_battle_monsterhp_3.png": frame(234, 30, "bronze", 3),
    "ui_gaming_battle_monsterhp_4.png": blank(300, 44).add(frame(238, 34, "gold")).add(icon("👑", 34), x=-132),
})

# Skills. The lock's cover grows behind the icon, so the boxes leave a rim around it.
sheet("game_ui_battle", {
    "ui_btn_gaming_battleskill.png": blank(88, 100).add(cell(88, 88, "slate")),
    "ui_btn_gaming_battleskill_cooldown.png": plate(84, 84, "ice"),
    "ui_pets_line.png": fill(420, 2, "bronze", 0.7),
    "ui_pets_skill_box2.png": blank(74, 84).add(disc(74, 74, "slate")),
    "ui_pets_skill_box3.png": disc(74, 74, "ice"),
    "ui_pets_black.png": plate(190, 28).fade(0.8),
    "symbol_pets_bean_03.png": disc(18, 18, "green"),
})
effect("fx_battleskill_cooldown", frame(92, 92, "white", 6), "animation", 0.4)
effect("fx_pet_cooldown", ring(78, 78, "white"), "animation", 0.4)
effect("fx_battleskill_freespell", glow(150, 150, "ice"), {"idle": 0.8, "trigger": 0.3})

# Escape
sheet("game_ui_battle", {
    "ui_gaming_battle_escape_1.png": bar(168, 52, "ink"),
    "ui_gaming_battle_escape_2.png": bar(168, 52, "gold"),
    "ui_gaming_battle_escape_3.png": frame(174, 58, "bronze", 3),
})
sheet("ui_btn_gaming_battle_escape", {"ui_btn_gaming_battle_escape.png": blank(174, 70).add(caption("Flee", 90, 38, "white"), x=18)
                                      .add(icon("🏃", 38), x=-42)})

sheet("game_ui_details", {"ui_details_9.png": panel(90, 90, "ink"), "ui_details_line.png": fill(180, 2, "bronze", 0.6)})

# What was picked up, and the monster under the finger.
sheet("game_ui_ItemMonsterInfo", {
    "ui_banner_gaming_iteminfo.png": blank(290, 296).add(panel(290, 262), y=-4),
    "ui_banner_gaming_monsterinfo.png": blank(280, 420).add(panel(280, 392)),
})
sheet("icon_monsterhead_sheet", {
    "icon_monsterhead_banner_normal.png": cell(74, 74, "stone"),
    "icon_monsterhead_banner_elite.png": cell(74, 74, "gold"),
    "icon_monsterhead_cover_elite.png": blank(74).add(icon("👑", 26), -22, 24),
})

# Picking a cell for an item.
sheet("game_ui_item", {"ui_btn_gaming_itemcancel.png": button(170, 64, "red", "Cancel")})
sheet("fx_useitem", {
    "cover_map_itemenable.png": blank(80).add(fill(74, 74, "green", 0.25)).add(frame(74, 74, "green", 2).fade(0.7)),
    "cover_map_itemunable_1.png": blank(80).add(fill(74, 74, "red", 0.5)),
    "cover_map_itemunable_2.png": icon("🚫", 56),
})
effect("fx_wallbreak", "💥", "fx_wallbreak_item", 0.7)
