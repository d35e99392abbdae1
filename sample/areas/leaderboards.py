"""The leaderboards, offline and online, their rows, and the detail screens of other players."""

from kit import *

# A row of a board
sheet("ui_noticeboard_rank.plist", {
    "ui_noticeboard_banner_rank_player.png": plate(460, 64, "sand"),
    "ui_noticeboard_banner_rank_me.png": plate(460, 64, "gold"),
    "ui_noticeboard_banner_rank_me_cn.png": plate(460, 64, "yellow"),
    "ui_noticeboard_icon_rank_1.png": disc(42, 42, "gold"),
    "ui_noticeboard_icon_rank_2.png": disc(42, 42, "silver"),
    "ui_noticeboard_icon_rank_3.png": disc(42, 42, "bronze"),
    "ui_noticeboard_icon_rank_normal.png": disc(42, 42, "parchment"),
    "ui_noticeboard_banner_head.png": disc(44, 44, "stone", "👤"),
    "ui_noticeboard_banner_head_cover.png": ring(48, 48, "bronze", 3),
    "ui_noticeboard_icon_lv.png": icon("⭐", 32),
    "ui_noticeboard_icon_lv_cn.png": icon("🌟", 32),
    "ui_noticeboard_icon_achievement.png": icon("🏆", 32),
    "ui_noticeboard_icon_equipment.png": icon("⚔️", 32),
    "ui_noticeboard_icon_money.png": icon("💰", 32),
    "ui_noticeboard_icon_dreamfloor_01.png": icon("🌑", 32),
    "ui_noticeboard_icon_dreamfloor_02.png": icon("🌙", 32),
    "ui_noticeboard_icon_dreamcrystal.png": icon("💎", 32),
    # The table is nine rows of 64 high.
    "ui_noticeboard_scroll_rank.png": bar(16, 576, "ink"),
    "ui_noticeboard_scroll_slide.png": bar(12, 90, "gold"),
    # A frame around the offline table, with the heading at its top.
    "ui_noticeboard_banner_1.png": blank(520, 760).add(frame(510, 750, "bronze", 3)).add(plate(320, 50, "parchment"),
                                                                                          y=328),
})
sheet("ui_noticeboard_rank_tabs.plist", {
    f"ui_noticeboard_btn_rank_{board}_{look}.png": button(108, 56, tone, label)
    for board, label in (("level", "Level"), ("equipment", "Gear"), ("money", "Gold"), ("achievement", "Feats"))
    for look, tone in ((1, "leather"), (2, "gold"))})
sheet("ui_noticeboard_rank_tabs_dream.plist", {
    f"ui_noticeboard_btn_rank_{board}_{look}.png": button(190, 60, tone, label)
    for board, label in (("maxlevel", "Deepest floor"), ("dreamscore", "Best score"))
    for look, tone in ((1, "leather"), (2, "gold"))})
sheet("ui_dream_rank_banner.plist", {
    "ui_dream_rank_banner.png": panel(560, 960, "parchment"),
    **{f"ui_dream_rank_banner_{difficulty}_{look}.png": button(120, 50, tone, label)
       for difficulty, label in (("normal", "Normal"), ("hell", "Nightmare"))
       for look, tone in ((1, "leather"), (2, "gold"))},
})
skeleton("fx_rankloading", disc(96, 96, "ink", "⏳")).clip("animation", 1.2, spin)

texts({
    521120: "Equipment ranking",
    521088: "Difficulty",
    521023: "Achievement points",
    521024: "Gold",
    521026: "Monsters defeated",
    521027: "Deepest floor",
    521028: "Floors entered",
    521161: "This is you. Every piece you wear adds to your equipment points.",
    912036: "nightmare",
})

# The player's detail paper
sheet("ui_herodetail.plist", {
    "ui_herodetail_banner_paper.png": panel(600, 900, "parchment"),
    "ui_herodetail_line_up.png": plate(500, 60, "sand"),
    "ui_herodetail_line_up_bs.png": plate(500, 60, "yellow"),
    "ui_herodetail_line_down.png": fill(468, 3, "bronze"),
    "ui_herodetail_banner_black.png": plate(200, 220, "sand"),
})

# The built-in heroes of the offline board. Their pieces are the fixed ones of each slot (10000 times the slot).
HEROES = [
    ("Aldric the Bold", "He has been to every floor twice and remembers none of them.", 1800),
    ("Mira Quickhand", "Nobody has seen her open a chest. Everyone has seen her leave with what was in it.", 1500),
    ("Old Tam", "The oldest delver in town still goes down once a week, for the exercise.", 1300),
    ("Sister Vey", "She blesses her blade before every fight and apologises after.", 1100),
    ("Grint", "A miner who took a wrong turn and liked it.", 950),
    ("Lady Oriel", "She pays others to carry her gold, and they are never paid enough.", 800),
    ("Fenwick", "He counts the steps of every stair. He has never reached the same number twice.", 650),
    ("Bram the Quiet", "He says little and hits hard.", 520),
    ("Sola", "A dreamer who swears the dream floors are kinder than the real ones.", 400),
    ("Pip", "The youngest on the board, and the first to tell you so.", 280),
    ("Hollis", "He once ran from a rat. He tells the story differently now.", 160),
    ("Nettle", "New in town, with borrowed boots and a lot of hope.", 60),
]
texts({521401 + number: name for number, (name, _, _) in enumerate(HEROES)})
texts({521421 + number: about for number, (_, about, _) in enumerate(HEROES)})
table("heroborad.plist", {
    rank: {key: str(value) for key, value in {
        "name": 521401 + rank - 1, "desid": 521421 + rank - 1, "equipmentpoint": points,
        "level": 40 - 3 * rank, "achievementpoint": 900 - 60 * rank, "gold": 9999 if rank == 3 else 250000 // rank,
        "kill": 9999 if rank == 1 else 12000 // rank, "bestplay": (420 - 35 * rank), "totalplay": 3000 // rank,
        "equipment": "|".join(str(10000 * slot + min(7, 13 - rank) // 2) for slot in range(1, 9)) + ("||" if rank == 2 else ""),
    }.items()}
    for rank, (_, _, points) in enumerate(HEROES, 1)})
