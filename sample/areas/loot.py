"""Prize pools, and which pool each floor's chests, monsters and walls use."""

from itertools import count

from areas import equipment, items
from areas.attributes import LEVELS
from areas.equipment import COMMON, DARK_GOLDEN, GOLDEN, MAGIC, SUIT
from kit import *

DIFFICULTIES = (1, 2, 3, 4)
# From these floors on, counted through the difficulties: the healing potion, and the grade of mana and materials.
FINDS = {0: (items.HEALING[0], 0), 35: (items.HEALING[1], 1), 50: (items.HEALING[2], 1),
         **{floor: (potion, 2) for floor, potion in items.DEEP_HEALING.items()}}
ENDLESS_STAGES = 40

_list_ids = count(101)
_weighted_pool_ids = count(8000001)


def award_list(goods):
    """Takes ids, which are equally likely, or a mapping from id to weight."""
    weights = goods if isinstance(goods, dict) else dict.fromkeys(goods, 1)
    list_id = next(_list_ids)
    table("newAwardList.plist", {list_id: {"award_id": list(weights), "weight": list(weights.values())}})
    return list_id


def weighted_pool(lists, extra_luck=0):
    """Luck favours every list but the first."""
    pool_id = next(_weighted_pool_ids)
    table("newAwardPoolList.plist",
          {pool_id: {"award_pool": list(lists), "weight": list(lists.values()), "extra_luck": extra_luck}})
    return pool_id


def threshold_pool(pool_id, chances):
    """Chances are in a thousand; what they leave over wins nothing."""
    thresholds = [1001 - sum(list(chances.values())[index:]) for index in range(len(chances))]
    for file in ("prizePoolAttribute.plist", "prizePoolAttribute_dl.plist"):
        table(file, {pool_id: {"KEY_TREASURE_ID": list(chances), "KEY_PROBABILITY": thresholds}})
    return pool_id


def evenly(goods, total):
    return {goods_id: total // len(goods) + (index < total % len(goods)) for index, goods_id in enumerate(goods)}


GEAR = {rare: award_list(ids) for rare, ids in equipment.BY_RARITY.items()}
PET_GEAR = {rare: award_list(ids) for rare, ids in equipment.FOR_PETS.items()}
RELICS = award_list(dict(zip(equipment.UNIDENTIFIED, (3, 1))))
TOOLS = award_list({items.MINERS_PICK: 6, items.SEERS_MAP: 3, items.ELIXIR: 1})

WOODEN_CHEST = weighted_pool({GEAR[COMMON]: 55, GEAR[MAGIC]: 35, GEAR[GOLDEN]: 8, RELICS: 2})
GOLDEN_CHEST = weighted_pool({GEAR[MAGIC]: 40, GEAR[GOLDEN]: 40, GEAR[DARK_GOLDEN]: 10, GEAR[SUIT]: 4, RELICS: 6})
CRYSTAL_CHEST = weighted_pool({GEAR[GOLDEN]: 50, GEAR[DARK_GOLDEN]: 30, GEAR[SUIT]: 20})
PET_CHEST = weighted_pool({PET_GEAR[MAGIC]: 60, PET_GEAR[GOLDEN]: 32, PET_GEAR[DARK_GOLDEN]: 8})
SEALED_RELIC = weighted_pool({GEAR[DARK_GOLDEN]: 60, GEAR[SUIT]: 40})

SUPPLIES, BONES, WALLS, DROPS = [], [], [], []
for depth, (healing, grade) in enumerate(FINDS.values()):
    mana, materials = items.MANA[grade], items.MATERIALS[grade]
    SUPPLIES.append(weighted_pool({award_list({healing: 2, mana: 1}): 75, TOOLS: 25}))
    BONES.append(threshold_pool(100 + depth, evenly(materials, 1000)))
    WALLS.append(threshold_pool(200 + depth, evenly(materials, 800) | {items.MINERS_PICK: 200}))
    DROPS.append(threshold_pool(300 + depth, {healing: 70, mana: 30} | evenly(materials, 45)
                                | evenly(equipment.BY_RARITY[COMMON], 40)))


def depth_of(floor, difficulty):
    return sum(start <= 100 * (difficulty - 1) + floor for start in FINDS) - 1


def pool(pools):
    return {"KEY_PROBABILITY_PLIST_ID": pools}


def drops(depth, boss=False):
    """One pool for an ordinary monster, then one for each rank of elite."""
    return pool([CRYSTAL_CHEST] * 5 if boss else [DROPS[depth], WOODEN_CHEST] + [GOLDEN_CHEST] * 3)


def floor_entry(floor, difficulty, monsters):
    depth = depth_of(floor, difficulty)
    chests = (SUPPLIES[depth], BONES[depth], WOODEN_CHEST, GOLDEN_CHEST, CRYSTAL_CHEST, CRYSTAL_CHEST, PET_CHEST)
    coins = 3 + (100 * (difficulty - 1) + floor) // 3
    return {"KEY_BOXES": {2000 + look: {"KEY_IMG_ID": look, **pool(prizes)} for look, prizes in enumerate(chests, 1)},
            "KEY_COIN_BAG": {"KEY_COIN_MIN": coins, "KEY_COIN_MAX": 2 * coins},
            "KEY_MONSTERS": monsters, "KEY_WALL": pool(WALLS[depth])}


def treasure_table(suffix, difficulty):
    def entry(floor, bosses=()):
        """Each stretch of twenty floors has twelve monsters of either world."""
        depth, stretch = depth_of(floor, difficulty), (floor - 1) // 20
        monsters = {world + 12 * stretch + number: drops(depth) for world in (1001, 1101) for number in range(12)}
        return floor_entry(floor, difficulty, monsters | {boss: drops(depth, boss=True) for boss in bosses})

    table(f"treasureAttribute_{suffix}.plist",
          {floor: entry(floor) for floor in range(1, 101)}
          | {1000 + number: entry(20 * number, (5000 + number, 5100 + number)) for number in range(1, 6)}
          | {2001 + band: entry(10 * band + 1) for band in range(10)}
          | {9999: entry(1)} | {10000 + stretch: entry(20 * stretch + 10) for stretch in range(5)})


for difficulty in DIFFICULTIES:
    treasure_table(difficulty, difficulty)
for difficulty in (1, 2):
    treasure_table(f"{difficulty}_dl", difficulty)

for stage in range(ENDLESS_STAGES):
    difficulty, floor = stage // 10 + 1, 10 * (stage % 10) + 5
    depth = depth_of(floor, difficulty)
    codes = [10 * stage + number for number in range(1, 6)] + [2001 + stage]
    table("dailyDungeonTreasureAttribute_role.plist",
          {code: floor_entry(floor, difficulty, drops(depth)) for code in codes}
          | {1001 + stage: floor_entry(floor, difficulty, drops(depth, boss=True))})

# Event awards 1 to 4: supplies, ordinary gear, good gear and the best. Each has a pool for every ten floors.
EVENT_AWARDS = {1: SUPPLIES, 2: [WOODEN_CHEST] * len(FINDS), 3: [GOLDEN_CHEST] * len(FINDS),
                4: [CRYSTAL_CHEST] * len(FINDS)}
table("tolmEventAwardIndex.plist", {
    award: {f"award{difficulty}": [by_depth[depth_of(10 * band + 1, difficulty)] for band in range(10)]
            for difficulty in DIFFICULTIES}
    for award, by_depth in EVENT_AWARDS.items()
})

# What a hired explorer brings home: the cheap one golden gear, the better one something rarer.
for difficulty in DIFFICULTIES:
    for stretch in range(1, 6):
        threshold_pool(94000 + 1000 * difficulty + stretch, evenly(equipment.BY_RARITY[GOLDEN], 1000))
    for number in range(1, 21):
        threshold_pool(90000 + 1000 * difficulty + number,
                       evenly(equipment.BY_RARITY[DARK_GOLDEN if number % 2 else SUIT], 1000))

# What identifying a relic costs, and the pool that it turns out to be from.
table("repair.plist", {
    level: {rare: {"normal_material": (rare - 1) * (4 + level), "high_material": rare - GOLDEN,
                   "prize": CRYSTAL_CHEST if rare == GOLDEN else SEALED_RELIC}
            for rare in (GOLDEN, DARK_GOLDEN, SUIT)}
    for level in LEVELS
})
