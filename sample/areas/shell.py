"""The logo, the loading scene, the title and character creation."""

from kit import *

# Logo, splash and loading

picture("Default-logo.png", blank(420, 300).add(icon("🏮", 170), y=50).add(caption("Orvane", 300, 76, "orange"), y=-90))
for name, words in (("maze_img", "迷宫"), ("maze_img2", "The Maze")):
    sheet(name, {f"{name}.png": backdrop(1068, 1894, "teal").add(icon("🧭", 420), y=220).add(caption(words, 760, 170), y=-160)})

loading = skeleton("fx_loading").slot("halo", glow(460, 460, "orange").fade(0.55)).slot("body", icon("🏮", 170))
loading.clip("animation", 2, sway(6), pulse(1.12, on="halo"))

dots = skeleton("fx_loading_point")
for index in range(3):
    dots.slot(f"dot{index}", disc(18, 18, "gold"), x=36 * (index - 1))
dots.clip("animation", 1.2, *[keys("color", f"dot{index}", (index / 4, 0.25), ((index + 1) / 4, 1), ((index + 2) / 4, 0.25))
                              for index in range(3)])

LOADING_TIPS = [
    "Walk into a monster to fight it.",
    "Only golden equipment survives the way back to town.",
    "Wings carry you home with everything you have earned.",
    "A boss guards the way down every so often. Arrive healthy.",
    "Merchant floors are safe places to rest and sell.",
    "A pick opens walls, and some walls hide rooms.",
    "Lock a piece of equipment to keep it from being sold.",
    "Pieces of one suit grow stronger together.",
    "Keep a potion in the item bar for hard fights.",
    "The smith can strengthen a piece up to fifteen times.",
    "Smelt spare equipment for repair materials.",
    "Monsters resist some elements and fear others.",
    "A floor map lifts the fog from the whole floor.",
    "Traps hurt less when you walk around them.",
    "Story pages lie scattered through the dungeon.",
    "More bag pages can be bought at any time.",
    "The warehouse keeps what your bag cannot.",
    "You can keep two sets of equipment and switch between them.",
    "A pet fights at your side and grows with you.",
    "The notice board has new work every day.",
    "Dreams are dungeons with rules of their own.",
    "The crack in town leads to a dungeon without an end.",
    "Luck improves what you find in chests.",
    "Running away is also a way to survive.",
]
texts(dict(enumerate(LOADING_TIPS, 710001)))
texts({521035: "Under the quiet town lies Tolm.\\nMany have gone down its stairs.\\nTonight it is your turn.",
       521012: "Tap to continue"})

SLOTS = ("weapon", "helm", "armor", "pant", "boot", "glob", "amulet", "ring")
table("npcdate", {
    rank: {key: str(value) for key, value in {
        "bestplay": 35 * rank, "level": 8 + 4 * rank, "totalplay": 120 * rank, "achievementpoint": 45 * rank,
        "gold": 9000 * rank, "kill": 800 * rank,
        **{slot: 10000 * category + rank % 6 for category, slot in enumerate(SLOTS, 1)}}.items()}
    for rank in range(1, 13)})

# The title. The light of a touch shows the lower background, where the keep stands in fire.

texts({
    700089: "Logging in failed. You can still play offline.",
    700110: "Sign out of your account?",
    700111: "You have signed out.",
    700113: "The game's data files are damaged. Please install the game again.",
})
texts({
    700089: "登录失败，你仍然可以离线游玩。",
    700110: "要退出当前账号吗？",
    700111: "你已退出账号。",
    700113: "游戏的数据文件已损坏，无法继续运行。请重新安装游戏后再试一次。",
}, "zh")

for name, sky, light, sign, suffix in (("main_bg_1", "blood", "orange", "🐉", ""), ("main_bg_2", "night", "ice", "🌙", "2")):
    scene = skeleton(name).slot("sky", backdrop(640, 1136, sky))
    # The sign hangs on the left: the login scenes stack their buttons on the right, just above the middle.
    scene.slot("halo", glow(720, 720, light).fade(0.5), y=-40).slot("sign", icon(sign, 120), -190, 150)
    scene.slot("keep", icon("🏰", 340).tint("slate" if suffix else "blood"), y=-70)
    scene.slot("gate", glow(130, 150, "orange"), y=-195)
    scene.slot("name", caption("TOLM", 460, 150), y=340)
    scene.skin("1").skin("2", {"name": caption("托尔姆", 460, 140)}).skin("3", {"name": caption("托爾姆", 460, 140)})
    scene.clip("idle", 4, pulse(on="halo"), bob(10, on="sign"), blink(0.6, on="gate"))

    tone = "slate" if suffix else "blood"
    sheet("ui_mainScene_sheet", {f"ui_main_btn_{button_name}{suffix}.png": disc(84, 84, tone, emoji) for button_name, emoji
                                 in (("facebook", "🔗"), ("weixin", "💬"), ("kefu", "🎧"), ("announcement", "📜"))})
    sheet("ui_main_btn_startgame", {f"ui_main_btn_startgame{suffix}.png": button(280, 62, "red" if suffix else "orange", "Start game")})
    sheet("ui_main_btn_logout", {f"ui_main_btn_signout{suffix}.png": disc(68, 68, tone, "🚪")})

sheet("ui_mainScene_sheet", {
    "main_bg_mask.png": blank(512).add(disc(480)),
    "main_bg_mask2.png": blank(512).add(ring(492, 492, "orange", 8)),
    "ui_checkbox_1.png": cell(26, 26, "bronze"),
    "ui_btn_duihao.png": icon("✓", 26, tone="yellow"),
})

# Character creation

texts({
    521030: "Who goes down into Tolm?",
    521032: "Hair",
    521033: "Eyes",
    521034: "Mouth",
    700053: "The network cannot be reached. Please check your connection.",
    700063: "Please enter a name.",
})
texts({
    521030: "是谁要走进地下城？",
    521032: "发型",
    521033: "眼睛",
    521034: "嘴巴",
    700053: "无法连接网络，请检查网络设置。",
    700063: "请输入名字。",
}, "zh")

sheet("ui_mainCreateCharacter", {
    "ui_main_banner_herocreat.png": blank(610, 560).add(panel(610, 500, "leather"), y=0)
    .add(glow(300, 300, "gold").fade(0.4), -105, 0).add(shadow(150, 36), -105, -76),
    "ui_main_banner_herocreat_name.png": plate(350, 54),
    "ui_main_banner_partselect.png": plate(160, 48, "parchment"),
    "ui_main_btn_arrow.png": arrow(40, 50),
    "ui_main_btn_random.png": disc(58, 58, "wood", "🎲"),
})
sheet("ui_mainCreateCharacter_startBtn", {"ui_herocreat_btn_continue.png": button(230, 68, "green", "Continue")})

# English, then the words in simplified and in traditional characters.
NAME_PARTS = {
    "adj1": [("Bold", "勇敢的", "勇敢的"), ("Shy", "害羞的", "害羞的"), ("Wise", "聪明的", "聰明的")],
    "adj2": [("Red", "红", "紅"), ("Grey", "灰", "灰"), ("Old", "老", "老")],
    "name": [("Fox", "狐狸", "狐狸"), ("Owl", "猫头鹰", "貓頭鷹"), ("Bear", "熊", "熊")],
}
for group, (part, words) in enumerate(NAME_PARTS.items()):
    first_id = 795001 + 100 * group
    table("playerNames", {part: {f"item{index}": str(first_id + index) for index in range(len(words))}})
    for column, language in enumerate((None, "zh", "zh-hant")):
        texts({first_id + index: word[column] for index, word in enumerate(words)}, language)

# Help pages

texts({
    731047: "Send pets that are not fighting on an expedition.\\n\\nThey open the boxes of the map one after another, and "
            "bring home what they find when the time is up.",
    521207: "A costume changes how your hero looks, whatever equipment is worn under it.",
    521212: "Finish the tasks of the season to raise your adventure pass.\\n\\nEvery level has a free reward, and a second "
            "one for holders of the full pass. A new season starts the pass anew.",
    513102: "Each play costs slot tickets, or coupons when the tickets run short.\\n\\nA light runs round the ring and "
            "stops on what you win, and the plays of a week open the reward boxes.",
    514032: "Furnish your room, and put suits and weapons on its racks. What is on display strengthens your hero.",
    514033: "Deliver materials to raise your house to its next level.",
    514035: "Choose how your house looks from the outside.",
    521253: "Main and branch tasks follow your adventure.\\n\\nDaily and weekly tasks are renewed by themselves.",
    540011: "Heroes of other peoples rest in the tavern. Recruit one to go down in their shape, with their talents.",
    530202: "They come from the far woods, and have never forgotten how to hunt.",
    530203: "They were here before the town, and know more of the dungeon than they tell.",
    530204: "They crossed the mountains for the ore under Tolm, and stayed for the ale.",
    560002: "Defeated monsters sometimes leave their card.\\n\\nUpgrade cards, and set them into a deck to gain its bonus.",
})
