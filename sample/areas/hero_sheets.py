"""The hero's record with the summary of a run, and the cards of the monster book."""

from kit import *

# The record. The names of its rows must fit a column 100 wide.

texts({
    513001: "This run",
    513002: "XP",
    513003: "Levels",
    513004: "Gold",
    513005: "Runes found",
    513006: "Rare finds",
    513007: "Return alive to keep them.",
    513050: "Golden goods and better go home.",
    1200007: "Gems",
})
sheet("game_ui_package_reward", {
    "ui_reward_bg_reward.png": panel(590, 960, "parchment"),
    "ui_reward_banner_title.png": blank(130, 16).add(fill(120, 2, "bronze")).add(disc(12, 12, "gold"), x=58),
    "ui_reward_banner_itemlist.png": plate(510, 250, "leather"),
    "ui_reward_icon_itemlist_arrow.png": arrow(34, 20, "gold", "down"),
})
sheet("game_ui_package_reward_btn", {"ui_reward_btn_taptoreturn.png": button(320, 72, "green", "Back to town")})
explorers_find = skeleton("tolm_effect_ui_jiesuan01", frame(76, 76, "teal", 5).add(icon("🧭", 28), -24, 24))
explorers_find.clip("trigger", 0.4, grow(1.8, 1), fade_in).clip("idle", 1.2, pulse(1.05))

# A monster's card

AREAS = ("stone", "moss", "ice", "sand", "blood", "slate", "teal", "purple", "orange", "night")
sheet("game_ui_ItemMonsterInfo", {
    f"ui_monster_banner_monsterbg_map{area}.png": backdrop(236, 316, tone, indoors=True).add(frame(236, 316, "bronze"))
    for area, tone in enumerate(AREAS, 1)})
for name, mark in {"normal": "Normal", "hard": "Nightmare", "Hell": "Hell", "Purgatory": "Purgatory"}.items():
    sheet("game_ui_ItemMonsterInfo", {
        f"ui_monster_icon_monsterinfo_{name}_0.png": button(112, 44, "slate", "🔒"),
        f"ui_monster_icon_monsterinfo_{name}_1.png": button(112, 44, "wood", mark),
        f"ui_monster_icon_monsterinfo_{name}_2.png": button(112, 44, "gold", mark),
    })
