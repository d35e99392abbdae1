"""The adventure pass: its levels and tasks, its screen, its cells and the preview of what paying unlocks.

The third level's free reward is the voucher that opens the paid track, so that a player can reach it without the store.
"""

from areas.items import HEALING, MANA, MINERS_PICK, WINGS
from kit import *

GOLD, DIAMONDS, PASS_VOUCHER, SCALED_SWORD = 93001, 93002, 90250, 210002
LEVELS, EXP_A_LEVEL = 30, 50
VIDEO, SPEND_GOLD, KILL, LEAVE_FLOOR, SPIN = range(1, 6)


def free_reward(level):
    if level == 3:
        return [f"{PASS_VOUCHER};1"]
    if level % 5 == 0:
        return [f"{DIAMONDS};{2 * level}", f"{HEALING[1]};2"]
    return [f"{GOLD};{100 * level}", ""]


def paid_reward(level):
    if level % 10 == 0:
        return [f"{SCALED_SWORD};1", f"{DIAMONDS};{5 * level}"]
    if level % 2 == 0:
        return [f"{DIAMONDS};{level}", f"{MANA[1]};2"]
    return [f"{GOLD};{200 * level}", f"{WINGS};1"]


table("battlePass.plist", {str(level): {"battlePassExp": EXP_A_LEVEL * level, "ordinaryReward": free_reward(level),
                                        "advancedRewards": paid_reward(level)}
                           for level in range(1, LEVELS + 1)})

PASS_TASKS = {1: (VIDEO, 1, 30, "Watch %d video"), 2: (SPEND_GOLD, 300, 40, "Spend %d gold"),
              3: (KILL, 5, 70, "Defeat %d monsters"), 4: (LEAVE_FLOOR, 2, 80, "Take the stairs %d times"),
              5: (SPIN, 1, 50, "Take %d spin of the daily wheel"), 6: (KILL, 30, 120, "Defeat %d monsters")}
for number, (kind, target, exp, words) in PASS_TASKS.items():
    texts({5_214_000 + number: words})
    table("battlePassTask.plist", {number: {"type": kind, "num": target, "battlePassExp": exp,
                                            "des": str(5_214_000 + number)}})

table("generalConfig.plist", {"battlePassDuration": 30})

texts({
    513090: "Free rewards",
    513091: "Pass rewards",
    521214: "Tasks start over at 00:00 UTC",
    521215: "Season Pass",
    521216: "Buy the pass for ",
    521217: "all of these",
    521218: " rewards!",
})
texts({521216: "解锁通行证即可获得", 521217: "以下全部奖励", 521218: "！"}, language="zh")

sheet("adventure_license.plist", {
    "ui_license_bg.png": panel(600, 900, "sand"),
    "ui_license_banner.png": banner(520, 70, "blood"),
    "ui_license_figure.png": panel(500, 150, "ink", "🎖️"),
    "ui_license_title_bg.png": plate(210, 32, "sand"),
    "icon_9039_point.png": icon("⭐", 40),
    "ui_license_list_bg.png": plate(221, 93, "leather"),
    "ui_license_up_02.png": fill(221, 93, "black", 0.45).add(icon("🔒", 30), x=73, y=16),
    "ui_license_up_03.png": frame(221, 93, "yellow", 5),
    "ui_license_schedule_bg.png": bar(14, 40, "ink"),
    "ui_license_schedule.png": bar(8, 103, "gold"),
    "ui_license_schedule_bg_02.png": disc(30, 30, "ink"),
    "ui_license_schedule_02.png": disc(20, 20, "gold"),
    "ui_license_digital_bg_01.png": plate(64, 26, "gold"),
    "ui_license_digital_bg_02.png": plate(64, 26, "stone"),
    "ui_license_line.png": bar(70, 4, "bronze"),
    "ui_license_complete.png": disc(84, 84, "green", "✔"),
})
sheet("adventure_license_btn.plist", {
    "ui_license_labe_reward_01.png": button(130, 56, "gold", "Rewards"),
    "ui_license_labe_reward_02.png": button(130, 56, "leather", "Rewards"),
    "ui_license_labe_task_01.png": button(130, 56, "gold", "Tasks"),
    "ui_license_labe_task_02.png": button(130, 56, "leather", "Tasks"),
    "ui_btn_license_receive.png": button(200, 60, "green", "Claim all"),
    "ui_btn_license_unlock.png": button(200, 60, "gold", "🔓 Unlock"),
    "ui_btn_license_video.png": button(130, 54, "blue", "▶ Watch"),
})
# As large as the video button whose place it takes on a pass task.
sheet("ui_mailbox_btn.plist", {"ui_btn_receive.png": button(130, 54, "green", "Claim")})
sheet("ui_noticeboard.plist", {
    "ui_noticeboard_textbanner.png": panel(460, 200, "parchment"),
    "ui_noticeboard_textbanner_nail.png": disc(20, 20, "silver"),
    "ui_noticeboard_textbanner_reward.png": plate(200, 60, "sand"),
})
sheet("ui_tips.plist", {
    "ui_btn_help.png": disc(54, 54, "blue", "?"),
    "ui_tips_paper_01.png": panel(565, 420, "parchment"),
})
sheet("camp_general_iapshop.plist", {"ui_iapshop_btn_tips.png": button(220, 64, "green")})
# It covers the lower edge of either list.
picture("ui_license_up.png", bar(500, 10, "bronze"))
