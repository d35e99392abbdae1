"""The game state's own tables, and the pictures of the paper note and the quantity slider."""

from areas.buffs import BLESSINGS
from areas.items import HEALING, MINERS_PICK
from kit import *

GOLD, DIAMONDS, ENDLESS_SCORE, REPAIR_MATERIAL, FINE_REPAIR_MATERIAL, RUNES_SCORE, PET_BOOKS = range(93001, 93008)
BY_WEIGHT, BY_CHANCE = 1, 2

texts({
    521178: "d ",
    521179: "h ",
    521180: "min",
    1200004: "Some of the game's files are damaged. Please install it again.",
})

table("generalConfig.plist", {
    "explorerSupply": 7 * 24 * 60,
    "taskAccessLimit": "3;3",
    "unlockVilla": f"{GOLD};500",
})


def drop_list(mode, drops):
    """Each drop is (goods, fewest, most, weight or chance in ten thousand)."""
    keys = ("dropid", "dropNumLow", "dropNumUp", "dropRate")
    return {"mode": mode, **{key: ";".join(map(str, column)) for key, column in zip(keys, zip(*drops))}}


def stairs_list(difficulty):
    return 100 + difficulty


table("dropList.plist", {
    stairs_list(difficulty): drop_list(BY_WEIGHT, [
        (GOLD, 30 * difficulty, 80 * difficulty, 40),
        (DIAMONDS, 1, 3 * difficulty, 10),
        (ENDLESS_SCORE, 1, 1, 5),
        (REPAIR_MATERIAL, 2, 4 * difficulty, 20),
        (FINE_REPAIR_MATERIAL, 1, difficulty, 10),
        (RUNES_SCORE, 1, 2 * difficulty, 10),
        (PET_BOOKS, 1, difficulty, 5),
        (HEALING[0], 1, 3, 20),
        (MINERS_PICK, 1, 1, 10),
        *((blessing, 1, 1, 10) for blessing in BLESSINGS[:4]),
    ])
    for difficulty in (1, 2, 3, 4)
})

# The stairs of every third floor offer a choice.
table("downstairsChoice.plist", {
    100 * (difficulty - 1) + floor: {"consume": 5 + 5 * difficulty, "dropListID": str(stairs_list(difficulty))}
    for difficulty in (1, 2, 3, 4)
    for floor in range(3, 101, 3)
})

sheet("ui_tips.plist", {
    "ui_tips_paper.png": panel(600, 170, "parchment"),
    "ui_tips_donate_green01.png": bar(330, 26, "ink"),
    "ui_tips_donate_green02.png": bar(330, 26, "green"),
    "ui_tips_donate_green03.png": frame(336, 32, "bronze"),
    "ui_tips_donate_diamond.png": disc(40, 40, "gold"),
    "ui_btn_donate_reduce.png": disc(52, 52, "bronze", "-"),
    "ui_btn_donate_plus.png": disc(52, 52, "bronze", "+"),
})
