"""Who lives in the dungeon, and how strong they are.

Strength is one number, the stage: 0 for the first monster of the first difficulty, and one more for each next kind.
A hero who fights what he meets and wears what he finds needs three or four blows for a monster and loses about a
twentieth of his hit points to it.
"""

from dataclasses import dataclass

from areas.attributes import typical
from areas.growth import GENTLE_DEPTH, along, level_at, surge
from areas.hero import fighting_values
from kit import *

ELEMENTS = ("fire", "water", "wood", "light", "dark")
STAGES_PER_DIFFICULTY = 60
STAGES_PER_FLOOR = STAGES_PER_DIFFICULTY / 100
CHEST = "box_a"

# Twelve to a stretch of twenty floors, in the order of their ids; the game fixes the names of their skeletons.
FIRST_WORLD = """
mouse🐀 bat🦇 thief🥷 ghostfire🔥 rock🪨 elftree🌳 demon👹 slime🦠 box_a🧰 lantern🏮 spider🕷️ ghost👻
worm🪱 biting_mage🧙 flytrap🪴 lice🪳 biting_warrior🦗 wood_elf🧝 walking_bird🦤 biting_assassin🦂 bramble_turtle🐢
smelly_flower🥀 box_a🧰 ent🌲
murloc🐸 Jellyfish🪼 mushroom🍄 sea_horse🦐 mosasaurs🦈 coral🪸 box_a🧰 crocodile🐊 water_elf🧜 hunter🐙 dark_dragon🐉
sea_giant🐋
blood_demon👺 succubi🧛 heretic🧟 box_a🧰 eye_demon👁️ lava🌋 pit_lord🦬 lost_miner⛏️ crazy_rabbit🐇 fire_lizard🦎
light_drake🐲 the_death💀
cupid👼 unicorn🦄 teddy🧸 kappa🐡 cactus🌵 anyone👤 box_a🧰 harp🎻 voodoo🪆 sky_sword🗡️ halfgod🦸 light_dragon🦢
"""
SECOND_WORLD = """
skeleton_archer🏹 raven🦅 tomb_digger⚰️ corpse_crasher🧌 nightmare_pumpkin🎃 shadow_warrior🥷 net_spider🕷️
skeleton_warrior☠️ bellman🔔 tortured_soul👻 forager🦡 box_a🧰
ethereal🫧 ocean_spirit🌊 crystal_fortress💎 dark_spirit🌑 aerolite☄️ storm_master🌪️ flame_spirit🔥 nature_spirit🍀
feared😱 slipspace_tracker👾 box_a🧰 light_spirit🌟
hell_grass🌿 awar_scout🐺 butcher🐗 box_a🧰 eater🦛 lightless_sword🗡️ the_edge🪓 corrupt_titan🦍 cheater🃏
fear_monster👹 awar_warlord🦏 dragon_slayer🤺
forbidden_warrior💂 smart🦉 priest🧙 executioner🪝 equipment_master🤖 colossus🗿 unyielding_soul🧞 everthing_tree🌴 box_a🧰
servant_guard🛡️ mars🐏 holy_monster🦁
high_elf🧝 cold_dragon🦕 box_a🧰 fear_shadow👤 land_dragon🦖 dragon_tongue🐍 dominate_dragon🐉 dragon_speaker🧚
red_dragon🐲 human_dragon🦹 abyss_dragon🦑 wind_runner🐎
"""
TITLES = {CHEST: "Biting Chest", "everthing_tree": "Tree of All", "succubi": "Temptress", "mosasaurs": "Deep Jaw",
          "murloc": "Bog Croaker", "lice": "Cave Louse", "smart": "Old Owl", "feared": "Dread", "lava": "Lava Heap",
          "pit_lord": "Pit Brute", "ent": "Elder Pine", "halfgod": "Half-God", "elftree": "Elf Tree"}
BOSSES = {
    5001: ("idolum", "🗿", "The Idol", "Every fourth blow falls half as hard again."),
    5002: ("giant_worm", "🐛", "Giant Worm", "Its spit is poison, and the poison adds up."),
    5003: ("kraken", "🦑", "Kraken", "Finish it quickly: after nine blows it goes wild."),
    5004: ("satan", "👿", "Lord of the Pit", "Curses whoever comes, and licks his own wounds."),
    5005: ("nobody", "🎭", "Nobody", "Wields all five elements. The mask is not the face."),
    5101: ("chimera", "🦁", "Chimera", "Three heads, three different bites."),
    5102: ("element_master", "🧙", "Element Master", "Takes up another element whenever he is hurt enough."),
    5103: ("awar", "👹", "Awar", "Most dangerous when he is nearly beaten."),
    5104: ("thor", "🌩️", "Thunderer", "Hammer and lightning, by turns."),
    5105: ("azathoth", "🌀", "Azathoth", "It has watched you fight, and it has learned."),
}
# In percent, for those with less than the usual: the first, and those that heal or rise again.
BOSS_TOUGHNESS = {5001: 350, 5004: 400, 5005: 350, 5105: 500}


@dataclass
class Kind:
    id: int
    look: str
    mark: str
    title: str
    story: str
    rank: int  # its place among the sixty of its world
    is_boss: bool = False

    @property
    def temper(self):
        """Steady, quick or slow. All chests share one skeleton, and so one pace."""
        return 0 if self.look == CHEST else self.rank % 3

    @property
    def speed(self):
        """Seconds for an attack; the skeleton's clip is as long."""
        return 1.4 if self.is_boss else (1.2, 1.0, 1.5)[self.temper]

    @property
    def element(self):
        """What it strikes with and resists, from 1; the first few monsters have none."""
        return 0 if self.rank < 3 else (self.rank - 3) % 5 + 1

    @property
    def weakness(self):
        return (0, 2, 3, 1, 5, 4)[self.element]

    @property
    def head(self):
        return f"icon_monsterhead_{self.look}.png"

    @property
    def text(self):
        return 6100000 + 10 * self.id


def world(first_id, roster):
    kinds = []
    for rank, word in enumerate(roster.split()):
        look = "".join(letter for letter in word if letter.isascii())
        kind = Kind(first_id + rank, look, word[len(look):], TITLES.get(look, look.replace("_", " ").title()), "", rank)
        habit = ("Keeps a steady pace.", "Quick, but light.", "Slow, and hits hard.")[kind.temper]
        kind.story = f"{habit} Shuns {ELEMENTS[kind.weakness - 1]}." if kind.element else habit
        kinds.append(kind)
    assert len(kinds) == 60
    return kinds + [Kind(boss, f"boss_{look}", mark, title, story, 12 * (boss % 100), is_boss=True)
                    for boss, (look, mark, title, story) in BOSSES.items() if boss // 100 % 10 == first_id // 100 % 10]


WORLDS = world(1001, FIRST_WORLD), world(1101, SECOND_WORLD)
KINDS = {kind.id: kind for kinds in WORLDS for kind in kinds}


def gentle_values(stage):
    """An average monster of the first floors. It outgrows the bare hero, because he finds equipment."""
    grown = 0.8 * stage
    attack = (3 + 0.55 * grown) * (1 + stage / 40)
    return {"level": 1 + grown, "hp": 3 * (10 + 2 * grown) * (1 + stage / 30), "atk_min": 0.8 * attack,
            "atk_max": 1.2 * attack, "defence": grown, "element_atk": 0.2 * attack, "element_def": grown / 2}


def usual_hero(depth):
    """His hit points and attack, and what gets through his defence, in the gear of the last ten floors."""
    level, gear = level_at(depth), depth / 10 - 0.5
    own = fighting_values(level)
    defence = own["defence"] + 3 * typical("base_def", gear)
    return (own["hp"] + 5 * typical("base_hp", gear), own["atk_max"] + 0.6 * typical("base_atk_max", gear),
            1 / (1 + defence / (level ** 2 + 10 * level + 20)))


def deep_values(depth):
    """From there on a monster keeps pace with the hero."""
    last = gentle_values(GENTLE_DEPTH * STAGES_PER_FLOOR)
    hp, attack, exposure = (now / then for now, then in zip(usual_hero(depth), usual_hero(GENTLE_DEPTH)))
    level = level_at(depth)
    return {"level": level, "hp": last["hp"] * attack, "atk_min": last["atk_min"] * hp / exposure,
            "atk_max": last["atk_max"] * hp / exposure, "defence": (level - 1) * surge(depth),
            "element_atk": last["element_atk"] * hp, "element_def": last["element_def"] * attack}


def base_values(stage):
    depth = stage / STAGES_PER_FLOOR
    return ((gentle_values(stage) if depth <= GENTLE_DEPTH else deep_values(depth))
            | {"exp": 10 + 3.5 * min(stage, 11) + 0.6 * stage, "gold": 4 + 1.5 * stage})


def coefficients(kind):
    """How a kind differs from the average, in percent."""
    toughness, strength = (BOSS_TOUGHNESS.get(kind.id, 800), 150) if kind.is_boss else (130 if kind.look == CHEST else 100, 100)
    shares = {"hp": toughness, "atk": round(strength * (1 if kind.is_boss else kind.speed / 1.2)), "defence": 100}
    for number, element in enumerate(ELEMENTS, 1):
        shares[f"atk_{element}"] = 100 if number == kind.element or kind.is_boss and element == "dark" else 0
        shares[f"def_{element}"] = 200 if number == kind.element else 0 if number == kind.weakness else 100
    return shares


def record(kind, stage, lessons=1):
    base, shares = base_values(stage), coefficients(kind)
    reward = 8 if kind.is_boss else 1

    def by_elite_level(value, growth=0.0):
        return [round(value * (1 + growth * (2 + elite) if elite else 1)) for elite in range(5)]

    lists = {"level": by_elite_level(base["level"]), "hp": by_elite_level(base["hp"] * shares["hp"] / 100, 0.2),
             "defence": by_elite_level(base["defence"], 0.1), "exp": by_elite_level(base["exp"] * reward * lessons, 0.3),
             "coin": by_elite_level(base["gold"] * reward, 0.5)}
    for key in ("atk_min", "atk_max"):
        lists[key] = by_elite_level(base[key] * shares["atk"] / 100, 0.08)
    for key in (f"{side}_{element}" for side in ("atk", "def") for element in ELEMENTS):
        lists[key] = by_elite_level(base[f"element_{key[:3]}"] * shares[key] / 100, 0.08)
    return {"name": str(kind.text), "des1": str(kind.text + 1), "icon": kind.head, "speed": kind.speed,
            "weakpoint": kind.weakness, **lists}


def event_record(kind):
    name = kind.look.removeprefix("boss_")
    return {"name": str(kind.text), "icon": kind.head, "model1": f"monster_{kind.look}",
            "model2": f"fx_{name}_rockfall" if kind.is_boss and name != "nobody" else "",
            "model3": f"fx_{name}_room" if kind.is_boss else "",
            "speed": kind.speed, "weakpoint": kind.weakness, "award": 0, "attack_sound_effect": 0,
            **{f"{key}_coefficient": share for key, share in coefficients(kind).items()}}


for kind in KINDS.values():
    texts({kind.text: kind.title, kind.text + 1: kind.story})
    # A margin inside the 72 points keeps the head within the rounded banners it sits on.
    sheet("icon_monsterhead_sheet.plist", {kind.head: blank(72).add(icon(kind.mark, 60))})

for difficulty in range(1, 5):
    start = STAGES_PER_DIFFICULTY * (difficulty - 1)
    table(f"monstersAttribute_{difficulty}.plist",
          {kind.id: record(kind, start + kind.rank) for kind in WORLDS[difficulty >= 3]})

# Every dream begins at level 1. The second gives the second difficulty's equipment and ends at the last bosses, so it
# steepens fast and its lower half pays more experience. These go by a monster's rank.
DREAM_STAGES = {0: 0, 18: 18, 24: 28, 36: 44, 60: 76}
FEVER_STAGES = {0: 0, 6: 9, 12: 32, 24: 52, 36: 100, 48: 160, 60: 185}
FEVER_LESSONS = {0: 1, 18: 1, 36: 2.5}
table("monstersAttribute_1_dl.plist", {kind.id: record(kind, along(DREAM_STAGES, kind.rank)) for kind in WORLDS[0]})
table("monstersAttribute_2_dl.plist",
      {kind.id: record(kind, along(FEVER_STAGES, kind.rank), along(FEVER_LESSONS, kind.rank)) for kind in WORLDS[1]})

# Event monsters mirror the two worlds, one after the other; the game lists which of these ids are chests.
EVENT_CHESTS = (300009, 300023, 300031, 300040, 300055, 300112, 300123, 300128, 300145, 300151)
EVENT_KINDS = ({300001 + 60 * number + kind.rank: kind for number, kinds in enumerate(WORLDS) for kind in kinds[:60]
                if kind.look != CHEST}
               | dict.fromkeys(EVENT_CHESTS, KINDS[1009]) | {boss: KINDS[boss] for boss in BOSSES})
table("tolmEventMonster.plist", {number: event_record(kind) for number, kind in sorted(EVENT_KINDS.items())})

# A band is a difficulty and a step ten of its floors; the endless mode goes on where the difficulties end.
STEP_STAGES = (3, 8, 13, 20, 26, 32, 38, 44, 50, 56)
table("tolmEventMonsterAttribute.plist", {
    100 * band + step: {key: round(value) for key, value in base_values(STAGES_PER_DIFFICULTY * (band - 1) + stage).items()}
    for band in range(1, 11) for step, stage in enumerate(STEP_STAGES, 1)})

texts({
    521018: "The mask falls, and there is no one behind it.\\nSomewhere below, a door swings open.",
    521019: "Tap to go on",
    521021: "Tap to continue",
    521042: "You thought that was all of me?\\nThat was only the mask.",
    521112: "The great eye closes.\\nBut what sleeps can wake.",
    521113: "The dungeon is silent at last.\\nIt is time to go home.",
    521117: "Nobody has fallen a second time.\\nThe stairs go on, into another world.",
})
