"""The achievements, their screen on the notice board and the popup that announces one."""

from kit import *

GOLD, DIAMONDS = "coins", "gems"


def group(first, goals, name, description, points=10, paid=GOLD, amount=200):
    """Steps of one feat with rising goals; the texts may hold the goal as {goal}."""
    for step, goal in enumerate(goals):
        achievement = first + step
        name_id, des_id = 8_300_000 + achievement - 200_000, 8_400_000 + achievement - 200_000
        numeral = f" {'I II III IV V VI VII VIII IX X'.split()[step]}" if len(goals) > 1 and step < 10 else ""
        texts({name_id: name.format(goal=goal) + numeral, des_id: description.format(goal=goal)})
        table("achievementAttribute.plist", {achievement: {
            "name": str(name_id), "des": str(des_id), "goal": str(goal),
            "rewardGems": str(amount * (step + 1) // 100 if paid == DIAMONDS else 0),
            "rewardCoins": str(amount * (step + 1) if paid == GOLD else 0),
            "rewardPoints": str(points * (step + 1)), "type": str(first // 1000)}})


group(200101, (1, 10, 50), "Rat Catcher", "Defeat {goal} cave rats.")
for monster, name in ((1037, "Bone Archer"), (1038, "Marsh Witch"), (1039, "Iron Golem")):
    group(monster + 199067, (1,), f"{name}'s Bane", f"Defeat the {name}.", 15)
group(200201, (1, 10, 30), "Boss Hunter", "Defeat {goal} bosses.", 20, DIAMONDS, 500)
group(201001, (5, 10, 20, 30, 40, 50, 60), "Seasoned", "Reach level {goal}.", 10, DIAMONDS, 300)
for boss in range(5):
    for difficulty, label in ((1, "Normal"), (2, "Nightmare")):
        group(202001 + 2 * boss + difficulty - 1, (1,), f"Warden {boss + 1}, {label}",
              f"Defeat the warden of floor {20 * (boss + 1)} on {label.lower()}.", 20)
for boss in range(5):
    for difficulty, offset, label in ((3, 202011, "Hell"), (4, 202016, "Purgatory")):
        group(offset + boss, (1,), f"Deep Warden {boss + 1}, {label}",
              f"Defeat the deep warden of floor {20 * (boss + 1)} on {label.lower()}.", 30)
group(203001, (1,) * 10, "Daring Feat", "Win a boss fight in a daring way.", 25)
group(204001, (1, 10, 50, 100, 500), "Delver", "Enter the dungeon {goal} times.")
group(205001, (2, 20, 100, 500, 2000), "Deeper Still", "Enter {goal} floors.")
group(206001, (3, 50, 500, 2000, 10000), "Slayer", "Defeat {goal} monsters.")
group(207001, (1,), "Into the Nightmare", "Unlock the nightmare difficulty.", 30, DIAMONDS, 1000)
group(207002, (1,), "Into Hell", "Unlock the hell difficulty.", 30, DIAMONDS, 1000)
group(207003, (1,), "Into Purgatory", "Unlock the purgatory difficulty.", 30, DIAMONDS, 1000)
group(207004, (1,), "The Bottom", "Finish the purgatory difficulty.", 50, DIAMONDS, 2000)
for first, what in ((208001, "golden chests"), (208006, "wooden chests"), (208011, "item chests"),
                    (208016, "material chests"), (208021, "coin bags")):
    group(first, (1, 10, 50, 200, 1000), f"Opener of {what}", f"Open {{goal}} {what}.")
group(208026, (1, 10, 50), "Rune Finder", "Find {goal} runes.")
group(209001, (1, 5, 20, 50, 100), "Golden Touch", "Obtain {goal} golden pieces of equipment.")
group(209006, (1, 5, 20, 50, 100), "Darker Gold", "Obtain {goal} dark golden pieces of equipment.")
group(210001, (1,) * 20, "Full Set", "Complete a legendary suit.", 30)
# The quality of a piece is the power score of its attributes: the kit of a new hero scores about 50 in all.
group(211001, (100, 300, 1000, 3000, 10000), "Well Dressed", "Wear equipment of quality {goal} in all.")
group(212001, (1000, 10000, 100000, 1000000, 10000000), "Hoarder", "Collect {goal} gold.", 10, DIAMONDS, 200)
group(213001, (1, 5, 20, 50, 100), "Secret Keeper", "Find {goal} secret rooms.")
group(214001, (1, 10, 50), "Miner", "Dig through {goal} walls.")
group(215001, (1, 10, 50, 100, 300), "Dutiful", "Collect the rewards of {goal} tasks.")
group(216001, (1,) * 8, "Chronicler", "Collect every page of a chapter.", 20)
group(216009, (1,), "How It Began", "Find the first comic.", 10)
group(217001, (1, 10, 50), "Undaunted", "Fall {goal} times and come back.")
group(218001, (5, 8, 11, 14), "Smith's Friend", "Strengthen a piece to level {goal}.")
group(218005, (1, 3, 10, 30, 100), "Master Smith", "Strengthen {goal} times above level 14.", 20)
group(219001, (1, 10, 50, 100, 300), "Enchanter", "Enchant {goal} times.")
group(220001, (1, 10, 50, 100, 300), "Gilder", "Use the golden touch {goal} times.")
group(221001, (1,), "Dreamer", "End a dream on its first difficulty.", 20)
group(221002, (1,), "Fevered Dreamer", "End a dream on its second difficulty.", 30)
group(222001, (1,), "Rabbit Scout", "Send the rabbit on an expedition.", 10)
group(223001, (1, 7, 30, 100, 365), "Regular", "Take the wheel's reward on {goal} days.")
group(224001, (1,), "Patron", "Make a purchase.", 30, DIAMONDS, 1000)
group(225001, (1,), "Town Crier", "Share the game.", 10, DIAMONDS, 500)
group(226001, (1,), "Critic", "Rate the game.", 10, DIAMONDS, 500)
group(227001, (1, 10, 50), "Angler", "Catch {goal} fish in the dungeon.")

texts({512007: "Achievement points: ", 512008: "Progress: "})

sheet("ui_noticeboard_achievement.plist", {
    "ui_noticeboard_banner_achievement_normal.png": plate(160, 70, "leather"),
    "ui_noticeboard_banner_achievement_finish.png": plate(160, 70, "bronze"),
    "ui_noticeboard_achievement_icon_finish.png": disc(24, 24, "green", "✔"),
    "ui_noticeboard_achievement_getreward.png": disc(24, 24, "red", "!"),
    "ui_noticeboard_scroll_achievement.png": bar(12, 500, "ink"),
    "ui_noticeboard_scroll_slide.png": bar(12, 70, "sand"),
    "ui_noticeboard_achievement_achievement_finish.png": disc(96, 96, "blood", "Done").fade(0.85),
    "ui_noticeboard_achievement_achievement_finish_cn.png": disc(96, 96, "blood", "完成").fade(0.85),
})
sheet("ui_noticeboard.plist", {
    "ui_noticeboard_textbanner.png": panel(460, 200, "parchment"),
    "ui_noticeboard_textbanner_nail.png": disc(20, 20, "silver"),
    "ui_noticeboard_textbanner_reward.png": plate(200, 60, "sand"),
    "ui_noticeboard_btn_getreward.png": button(150, 50, "green", "Collect"),
})
sheet("general_ui_symbol", {"symbol_achievementpoint.png": icon("🏆", 30)})

skeleton("fx_achievementselect", frame(170, 80, "yellow", 4)).clip("equipmentchange", 0.4, grow(1.1, 1), fade_in)
collected = skeleton("fx_achievement_getreward", glow(160, 100, "yellow", "🎉"))
collected.skin("1", body=glow(160, 100, "yellow", "🎉"))
collected.skin("2", body=glow(160, 100, "orange", "🎉"))
collected.clip("animation", 0.8, pop, fade_out)
