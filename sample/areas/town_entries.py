"""The ways into the dungeon: the stage lists, the difficulty selection, the dream's panel and the daily dungeon's cards."""

from kit import *

BANNER = 500, 250
LILAC = (214, 200, 236)


def emblem(mark, tone):
    return disc(110, 110, tone, mark, rim="gold")


def titled(width, height, tone, words, ribbon="blood"):
    return panel(width, height, tone).add(banner(340, 62, ribbon, words), y=height / 2 - 50)


def chosen(tone):
    return panel(*BANNER, tone, rim="gold").add(frame(*BANNER, "green", 7)).add(disc(52, 52, "green", "✓"), 205, 80)


cover = plate(*BANNER, "black").fade(0.55).add(icon("🔒", 64), 200, 76)

sheet("ui_stageselect_sheet.plist", {
    "ui_stageselect_bg.png": titled(498, 798, "slate", "Choose a floor"),
    "ui_stageselect_bg_01.png": titled(498, 798, "slate", "Choose a stage"),
    "ui_stageselect_btn_normalstage.png": button(155, 55, "red"),
    "ui_stageselect_btn_unknownstage.png": plate(155, 55, "ink", "🔒").fade(0.7),
    "ui_stageselect_icon_normal.png": emblem("🗡️", "moss"), "ui_stageselect_icon_hard.png": emblem("💀", "purple"),
    "ui_stageselect_icon_Infernal.png": emblem("🔥", "blood"),
})

DIFFICULTIES = {"normal": ("🗡️", "moss"), "nightmare": ("💀", "purple"), "Infernal": ("🔥", "blood"), "purgatory": ("👿", "black")}
sheet("ui_modeselect_sheet.plist", {
    "ui_modeselect_bg_tree.png": panel(600, 980, "leather", rim="wood"),
    "ui_modeselect_bg_banner.png": blank(560, 940).add(banner(340, 62, "blood", "Difficulty"), y=440),
    "ui_modeselect_banner_0.png": panel(*BANNER, "sand"), "ui_modeselect_banner_1.png": panel(*BANNER, "parchment"),
    "ui_modeselect_banner_2.png": chosen("parchment"), "ui_modeselect_banner_mode_cover.png": cover,
    **{f"ui_modeselect_icon_{name}.png": emblem(*look) for name, look in DIFFICULTIES.items()},
    **{f"ui_modeselect_icon_{name}_ban.png": emblem("⭐", tone) for name, (_, tone) in DIFFICULTIES.items()},
    **{f"ui_button_{way}_{state}.png": button(110, 48, tone).add(arrow(36, 26, "gold", way))
       for way in ("up", "down") for state, tone in (("normal", "slate"), ("press", "stone"))},
})

sheet("ui_dream_banner.plist", {
    "ui_dream_bg_tree.png": panel(600, 700, "night", rim="silver"),
    "ui_dream_bg_banner.png": blank(560, 660).add(banner(340, 62, "purple", "Difficulty"), y=295),
    "ui_dream_banner_3.png": panel(*BANNER, (190, 176, 216), rim="silver"), "ui_dream_banner_1.png": panel(*BANNER, LILAC, rim="silver"),
    "ui_dream_banner_2.png": chosen(LILAC), "ui_dream_banner_mode_cover.png": cover,
})
sheet("ui_dream_icon.plist", {"ui__dream_icon_normal.png": emblem("🌙", "blue"), "ui_dream_icon_nightmare.png": emblem("👁️", "blood")})
sheet("ui_dream_stageselect_bg.plist", {
    "ui_dream_stageselect_bg.png": panel(540, 720, "night", rim="silver").add(glow(260, 260, "purple", "🛌"), -115, 150),
    "ui_dream_stageselect_decorate.png": blank(60, 200).add(icon("✨", 50), y=60).add(icon("⭐", 30), 8, -10).add(icon("✨", 36), y=-70),
})
sheet("ui_dream_stageselect_btn.plist", {
    "ui_dream_stageselect_btn_dm.png": banner(360, 66, "purple", "Dream Dungeon"),
    "ui_dream_stageselect_btn_start.png": button(290, 76, "purple", rim="silver").add(caption("Start", 110, 36, "white"), -62),
})

sheet("ui_daily_sheet.plist", {
    "ui_daily_wood.png": blank(640, 1000).add(panel(560, 880, "leather", rim="wood"), y=30),
    "ui_daily_stone.png": blank(640, 1000).add(banner(380, 66, "purple", "Daily Dungeon"), y=462).add(panel(420, 70, "slate"), y=-356),
    "ui_daily_occlusion_01.png": blank(498, 34), "ui_daily_occlusion_02.png": blank(498, 34),
    "ui_daily_banner_1.png": panel(500, 284, "parchment", rim="gold"),
    "ui_daily_icon_gold.png": disc(84, 84, "bronze", "💰"), "ui_daily_icon_equipment.png": disc(84, 84, "blue", "🛡️"),
    "ui_daily_decoration.png": blank(64, 60).add(icon("🌿", 40), 6, 4),
})

texts({
    513013: "Normal", 513015: "Where every hero begins", 513017: "A hundred floors of fair fights and honest loot.",
    513014: "Nightmare", 513016: "Opens when Normal is beaten", 513018: "Stronger monsters guard better equipment.",
    521078: "Hell", 521079: "Opens when Nightmare is beaten", 521080: "Bring a full suit and all the potions you can carry.",
    521114: "Purgatory", 521115: "Opens when Hell is beaten", 521116: "The dungeon at its worst, and its richest.",
    # Also the name of the normal mode's first difficulty in the explorer supply's rows.
    521092: "Normal", 521098: "A gentle dream", 521099: "Start with nothing and see how deep you get.",
    521093: "Nightmare", 521100: "Opens when Hell is beaten", 521101: "A darker dream that leaves more crystals behind.",
    700105: "Beat the dungeon on Hell to dream this dream.",
    521089: "In a dream you begin anew, with empty hands. What you find there fades when you wake.",
    521090: "The deeper you go, the more dream crystals you bring back for the dream shop.",
    521094: "Best floor", 521096: "You have dreamt it to the end",
    700017: "You have only %d diamonds.\\nGo to the store?",
    513052: "Normal Trial", 513056: "A boss waits every five floors", 513060: "Every ten floors of the dungeon open another stage.",
    513053: "Hard Trial", 513057: "For those who have won stage 40", 513061: "Every victory opens the next stage.",
    513054: "Gold Rush", 513058: "Open for three hours", 513062: "The monsters here have heavy purses.",
    513055: "Armoury", 513059: "Open for three hours", 513063: "The chests here are full of equipment.",
    513074: "You have no entries left.\\nSartos has more each day.",
})
