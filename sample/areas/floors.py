"""What the floor generator reads: corridors and contents of every floor, styles, and the plans of a run."""

from areas.monsters import EVENT_KINDS
from areas.traps import traps_on
from kit import *

STYLES = range(1, 11)
MERCHANT = 6001
GOLD, CRYSTALS, ESSENCES = 3001, 4000, 4100
WINGS_BOX, CRATE, CHEST, GOLDEN_CHEST, BOSS_CHEST, PET_CHEST = 2001, 2002, 2003, 2004, 2005, 2007

# One main page in the secret room and two side pages on the floors of every ten.
MAIN_PAGES = [110001 + i for i in range(10)]
SIDE_PAGES = [120001 + i for i in range(20)]


def between(low, high=None):
    return {"min": low, "max": low if high is None else high}


def corridors(floor):
    """Three short walks on the first floor grow into a real maze by the last."""
    return {"basicTurningChance": 12, "increasingTurningChance": 8, "extendingTime": 3 + (floor + 7) // 14,
            **between(14 + floor // 4, 20 + floor // 3)}


def monsters_on(floor, second_world):
    """Each stretch of twenty floors has twelve monsters; a floor has three neighbours of them."""
    stretch, step = divmod(floor - 1, 20)
    first = (1101 if second_world else 1001) + 12 * stretch + step // 2
    crowd = 1 + floor // 25
    return {first: between(crowd, crowd + 1), first + 1: between(crowd, crowd + 1), first + 2: between(crowd - 1, crowd)}


def loot_on(floor, pickups):
    loot = {WINGS_BOX: between(0, 1), CRATE: between(0, 1), CHEST: between(1, 1 + floor // 30),
            GOLD: between(5, 9 + floor // 8), pickups: between(1 if floor % 3 == 1 else 0, 1)}
    if floor % 5 == 0:
        loot[GOLDEN_CHEST] = between(1)
    if floor % 10 == 8:
        loot[PET_CHEST] = between(0, 1)
    return loot


def entry(elements, floor=1):
    return {"element": elements, "map": corridors(floor)}


def levels(difficulty, second_world, pickups):
    def ordinary(floor):
        elements = monsters_on(floor, second_world) | loot_on(floor, pickups) | traps_on(floor, difficulty)
        return entry(elements, floor)

    def boss(number):
        return entry({(5100 if second_world else 5000) + number: between(1), GOLDEN_CHEST: between(1),
                      BOSS_CHEST: between(1)})

    return ({floor: ordinary(floor) for floor in range(1, 101)}
            | {1000 + number: boss(number) for number in range(1, 6)}
            | {2000 + number: entry({MERCHANT: between(1)}) for number in range(1, 11)}
            | {9999: entry({1001: between(3)})}
            | {10000 + stretch: ordinary(20 * stretch + 10) for stretch in range(5)})


for difficulty in range(1, 5):
    table(f"level_{difficulty}.plist", levels(difficulty, difficulty >= 3, CRYSTALS))
for difficulty in range(1, 3):
    table(f"level_{difficulty}_dl.plist", levels(difficulty, difficulty >= 2, ESSENCES))

table("mapConfig.plist", {name: {"terrainCategoryLevel": 2, "backRoomCategory": 1}
                          for name in [f"map{style}" for style in STYLES] + ["map4b"]})
table("makeRuneLimit.plist", {1: {"1-10": 20, "11-20": 30}, 2: {}, 3: {}, 4: {}})

# The endless mode: five floors and a boss, with the monsters of the day's style.

# Only these bosses have no skill of a fixed amount there, and so suit every stage.
DAILY_BOSSES = dict(zip(STYLES, 2 * (5001, 5002, 5003, 5004, 5101)))


def daily_monsters(style):
    first = 300001 + 12 * (style - 1)
    return [monster for monster in range(first, first + 6) if monster in EVENT_KINDS]


table("dailyDungeonStyleIndex.plist", {1: {"style": list(STYLES), "monster": [], "boss": ""}})
table("dailyDungeonStyle.plist", {
    style: {"monster": daily_monsters(style), "boss": DAILY_BOSSES[style], **between(5, 8)}
    for style in STYLES})
table("dailyDungeonMode_role.plist",
      {floor: entry({CHEST: between(1), GOLD: between(5, 9)} | traps_on(4 * floor, 1), 6 * floor) for floor in range(1, 6)}
      | {1001: entry({boss: between(0) for boss in DAILY_BOSSES.values()}
                     | {GOLDEN_CHEST: between(1), BOSS_CHEST: between(1)})})

# The plans of a run.


def rare(start, end, floors, per_floor):
    return [{"startLevel": start, "endLevel": end, "makeLevelCount": floors, "countPerLevel": per_floor}]


def every_ten(**lists):
    return [{"startLevel": 1, "endLevel": 100, **lists}]


for difficulty in range(1, 5):
    table(f"rareMonster_{difficulty}.plist", {1: rare(4, 101, "20-30", "1-2"), 2: rare(15, 101, "8-12", 1)})
    table("mapElement.plist", {difficulty: {
        "mainDrama": every_ten(elements=[str(page) for page in MAIN_PAGES]),
        "backRoom": every_ten(elementCounts=[2] * 10),
        "subDrama": every_ten(elements=[f"{a},{b}" for a, b in zip(SIDE_PAGES[::2], SIDE_PAGES[1::2])]),
        "goldenTouch": every_ten(elementCounts=[1] * 10),
        "explorer": every_ten(elementCounts=[1] * 5),
        "fishpond": every_ten(elementCounts=[1] * 10),
    }})
table("dailyDungeonRareMonster_role.plist", {1: rare(2, 6, "1-2", 1)})
