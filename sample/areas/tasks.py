"""The task lists, the notice board, the mission strip, the clearance chest and the older block missions."""

from areas.items import HEALING, MINERS_PICK, WINGS
from kit import *

GOLD, DIAMONDS = 93001, 93002
MAIN, BRANCH, DAILY, WEEKLY = 1, 2, 3, 4
# What a task counts
KILLS, KILL_ONE, TOUCHES, FLOORS, DEEPEST, STRENGTHENS, STRENGTHENED, ENCHANTS, SPINS, LEVEL, CHESTS, FISH = (
    1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13)
ANYWHERE = "1,1;4,100"
FIRST_RAT = 1001

# The description of each kind takes its values in the order that the descriptions fill them in.
texts({
    521301: "Defeat %d monsters in %s: %s",
    521302: "Defeat %d in %s: %s",
    521303: "Use the golden touch %d times",
    521304: "Go down %d floors in %s",
    521305: "In %s, reach floor %d",
    521306: "Strengthen equipment %d times",
    521307: "Have %d pieces strengthened to +%d",
    521308: "Enchant %d times",
    521309: "Spin the wheel %d times",
    521311: "Reach hero level %d",
    521312: "In %s, open %d chests: %s",
    521313: "Catch %d fish",
})

TASKS = {}


def tasks(kind_of_list, first_id, *rows):
    for offset, (target, quantity, des, mode, target_id, quality, rate, rewards, *rest) in enumerate(rows):
        window = rest[0] if rest else ANYWHERE
        predecessor = rest[1] if len(rest) > 1 else "0"
        entry = {"type": kind_of_list, "quality": quality, "taskTarget": target, "quantity": quantity, "des": str(des),
                 "Rewards": rewards, "targetID": str(target_id), "taskMode": mode, "layerLimit": window}
        if kind_of_list == BRANCH:
            entry["predecessorID"] = predecessor
        if kind_of_list in (DAILY, WEEKLY):
            entry["rate"] = rate
        TASKS[first_id + offset] = entry


tasks(MAIN, 1001,
      (KILLS, 3, 521301, 0, 0, 1, 0, f"{GOLD},200;{HEALING[0]},2"),
      (FLOORS, 3, 521304, 0, 0, 1, 0, f"{GOLD},300"),
      (DEEPEST, 10, 521305, 1, 0, 2, 0, f"{DIAMONDS},20;{WINGS},1"),
      (LEVEL, 10, 521311, 0, 0, 2, 0, f"{GOLD},800"),
      (DEEPEST, 30, 521305, 1, 0, 3, 0, f"{DIAMONDS},50", "1,10;4,100"))
tasks(BRANCH, 1201,
      (CHESTS, 2, 521312, 0, 0, 1, 0, f"{GOLD},150", ANYWHERE, "0"),
      (KILLS, 10, 521301, 0, 1, 2, 0, f"{GOLD},400", ANYWHERE, "1201"),
      (KILL_ONE, 3, 521302, 1, FIRST_RAT, 2, 0, f"{DIAMONDS},10", ANYWHERE, "1202"),
      (STRENGTHENS, 1, 521306, 0, 0, 1, 0, f"{MINERS_PICK},2", ANYWHERE, "0"),
      (TOUCHES, 1, 521303, 0, 0, 2, 0, f"{GOLD},300", "1,10;4,100", "0"))
tasks(DAILY, 3001,
      (KILLS, 5, 521301, 0, 0, 1, 30, f"{GOLD},100"),
      (FLOORS, 3, 521304, 0, 0, 1, 30, f"{GOLD},120"),
      (CHESTS, 1, 521312, 0, 0, 2, 20, f"{HEALING[0]},2"),
      (KILLS, 3, 521301, 0, 2, 2, 15, f"{GOLD},200"),
      (STRENGTHENS, 1, 521306, 0, 0, 3, 10, f"{DIAMONDS},10"),
      (FISH, 1, 521313, 0, 0, 3, 10, f"{DIAMONDS},10"),
      (ENCHANTS, 1, 521308, 0, 0, 3, 5, f"{DIAMONDS},15"),
      (SPINS, 1, 521309, 0, 0, 4, 5, f"{DIAMONDS},20"),
      (STRENGTHENED, 1, 521307, 0, 3, 1, 10, f"{GOLD},150"))
tasks(WEEKLY, 4001,
      (KILLS, 40, 521301, 0, 0, 1, 30, f"{GOLD},800"),
      (FLOORS, 20, 521304, 0, 0, 1, 30, f"{GOLD},900"),
      (CHESTS, 10, 521312, 0, 0, 2, 20, f"{DIAMONDS},20"),
      (KILLS, 15, 521301, 0, 2, 2, 15, f"{DIAMONDS},25"),
      (STRENGTHENS, 5, 521306, 0, 0, 3, 10, f"{DIAMONDS},40"),
      (TOUCHES, 3, 521303, 0, 0, 3, 10, f"{DIAMONDS},40"),
      (ENCHANTS, 5, 521308, 0, 0, 3, 5, f"{DIAMONDS},50"),
      (DEEPEST, 20, 521305, 1, 0, 4, 5, f"{DIAMONDS},60"))
table("task.plist", TASKS)

texts({
    521053: "Missions",
    521052: "Not yet",
    521054: "Collect",
    521068: "Done",
    521208: "nightmare",
    521219: "any mode",
    521220: "normal difficulty",
    521221: "any kind",
    521222: "ordinary ones",
    521223: "elites",
    521224: "lurkers",
    521225: "any kind",
    521226: "wooden ones",
    521227: "iron ones",
    521228: "golden ones",
    521229: "supply crates",
    521230: "rotten ones",
    521231: "crystal ones",
    521232: "Main",
    521233: "Branch",
    521234: "Daily",
    521235: "Weekly",
    521236: "Task",
    521237: "Rewards are collected on the notice board in town.",
    521238: "Main task",
    521239: "Branch tasks",
    521240: "Daily tasks",
    521241: "Weekly tasks",
    521242: "Every replacement fills the bar. A full bar brings a rare task.",
    521243: "Common",
    521244: "Fine",
    521245: "Rare",
    521246: "Epic",
    521247: "the daily dungeon",
    513092: "The next replacement brings a rare task!",
    912143: "hell",
    912162: "purgatory",
    521253: "Tasks come with your progress. Tap a finished task to collect its reward. A daily or weekly task that you do "
            "not like can be replaced for 10 coupons; the ninth replacement in a row always brings a rare task.",
})

# The task panel
sheet("ui_task.plist", {
    "ui_task_bg_01.png": panel(481, 236, "parchment"),
    "ui_task_bg_02.png": panel(481, 88, "sand"),
    # A section's heading stands in its middle.
    "ui_task_line.png": blank(470, 3).add(fill(155, 3, "bronze"), x=-157.5).add(fill(155, 3, "bronze"), x=157.5),
    "ui_task_btn_luck.png": disc(46, 46, "gold", "🍀"),
    "ui_task_luck_bg.png": bar(300, 22, "ink"),
    "ui_task_luck.png": bar(294, 16, "green"),
    "ui_task_btn_renovate.png": button(84, 46, "blue", "🔄 10"),
    **{f"ui_task_level_0{quality}.png": plate(74, 30, tone, name)
       for quality, tone, name in ((1, "stone", "Common"), (2, "green", "Fine"), (3, "blue", "Rare"), (4, "purple", "Epic"))},
    "ui_task_btn_magnifier.png": icon("🔍", 30),
})
sheet("ui_tips.plist", {"ui_btn_help.png": disc(54, 54, "blue", "?")})
skeleton("task_reward", glow(470, 200, "yellow").fade(0.5)).clip("idle", 1.2, pulse(1.02)).clip("reward", 0.5, pop, fade_out)

# The mission strip
sheet("game_ui_mission.plist", {
    # A thin edge: the rows start 2 points in from it.
    "ui_gaming_banner_missoninfo.png": plate(257, 120, "ink"),
    "ui_gaming_banner_missionline.png": fill(240, 2, "bronze"),
    "ui_missioninfo_btn_fold.png": disc(30, 30, "leather", "▲"),
    "ui_missioninfo_btn_unfold.png": disc(30, 30, "leather", "▼"),
})

# The notice board
sheet("ui_noticeboard.plist", {"ui_noticeboard_banner.png": panel(600, 960, "sand")})
sheet("ui_noticeboard_btn.plist", {
    **{f"ui_noticeboard_tab_{tab}_1.png": button(150, 66, "leather", label)
       for tab, label in (("mission", "Tasks"), ("achievement", "Feats"), ("rank", "Ranks"))},
    **{f"ui_noticeboard_tab_{tab}_2.png": button(150, 66, "gold", label)
       for tab, label in (("mission", "Tasks"), ("achievement", "Feats"), ("rank", "Ranks"))},
    "ui_noticeboard_btn_getreward.png": button(150, 50, "green", "Collect"),
    "ui_noticeboard_btn_renovate.png": disc(46, 46, "blue", "🔄"),
})
sheet("ui_noticeboard_achievement.plist", {"ui_noticeboard_achievement_getreward.png": disc(24, 24, "red", "!")})
sheet("ui_bg_missionboard.plist", {
    "ui_noticeboard_textbanner.png": panel(460, 200, "parchment"),
    "ui_noticeboard_textbanner_nail.png": disc(20, 20, "silver"),
    "ui_noticeboard_textbanner_reward.png": plate(200, 60, "sand"),
})
sheet("ui_mission_icon_hardmode.plist", {
    "ui_mission_icon_hardmode.png": disc(44, 44, "purple", "💀"),
    "ui_mission_icon_hellmode.png": disc(44, 44, "red", "🔥"),
    "ui_mission_icon_purgatory.png": disc(44, 44, "black", "☠️"),
})
effect("fx_textbanner", "✨", "complete", 0.6)
effect("fx_achievement_getreward", "🎁", "animation", 0.6)

# The clearance chest on the stage selector
texts({521320: "Floor %d"})
chest = skeleton("treasure_clearancebox", icon("🎁", 70), y=10)
chest.clip("idle1", 1.0, bob).clip("idle2", 0.8, pulse(1.1)).clip("trigger1", 0.6, shake, pop)
chest.clip("disappear", 0.3, shrink).clip(["appear1", "appear2"], 0.3, grow)
table("levelReward.plist", {
    "maxLevel": 100,
    **{str(difficulty): [{"targetLevel": floor, "desc": "521320",
                          "rewards": [{"101": 200 * difficulty * (rung + 1)}, {"102": 10 * difficulty},
                                      {str(HEALING[0]): 2}]}
                         for rung, floor in enumerate((10, 20, 50, 100))]
       for difficulty in (1, 2, 3, 4)},
})

# The block missions
texts({
    521330: "Defeat 5 monsters",
    521331: "Open a chest",
    521332: "Go down 3 floors",
    521333: "Defeat %d monsters",
    521334: "Open a chest",
    521335: "Floors",
})
table("missionAttribute.plist", {
    mission: {"des": des, "taskId": block, "rewardGems": gems, "rewardCoins": coins, "rewardItems": item,
              "type": kind, "aimId": aim, "maxNum": most, "countType": counted, "target": 6, "status": -1,
              "desName": name}
    for mission, des, block, gems, coins, item, kind, aim, most, counted, name in (
        (1, 521330, 1, 0, 100, 0, 2, 0, 5, 1, 521333),
        (2, 521331, 1, 5, 0, 0, 3, 2001, 1, 0, 521334),
        (3, 521332, 1, 0, 150, HEALING[0], 5, 0, 3, 1, 521335),
        (4, 521330, 1, 0, 120, 0, 2, 0, 5, 1, 521333),
        (5, 521330, 2, 0, 200, 0, 2, 0, 5, 1, 521333),
        (6, 521332, 2, 5, 0, 0, 5, 0, 3, 1, 521335),
        (7, 521331, 11, 10, 0, 0, 3, 2001, 1, 0, 521334),
    )
})
