"""The hero's tables: levels, faces, races with their talents, and the price of crystal boxes."""

from areas.growth import surge_of_hero
from kit import *

LAST_LEVEL = 150
EYES, MOUTHS, HAIRS = range(1001, 1005), range(2001, 2005), range(2983, 2987)
DIAMONDS = 93002


def fighting_values(number):
    grown = number - 1
    plain = {"hp": 100 + 18 * grown, "atk_min": 8 + 2 * grown, "atk_max": 12 + 2 * grown, "mage": 10 + 2 * grown,
             "defence": 2 + grown}
    return {key: round(value * surge_of_hero(number)) for key, value in plain.items()}


def level(number, exp_scale):
    return fighting_values(number) | {"mp": 36 + 4 * number, "speed": 0.8, "exp": exp_scale * (2 * number + 1) * number}


table("heroAttribute.plist", {n: level(n, 10) for n in range(1, LAST_LEVEL + 1)})
table("heroAttribute_dl.plist", {n: level(n, 5) for n in range(1, LAST_LEVEL + 1)})

table("crystalBox.plist", {band: {name: (5 + band) * factor for factor, name in
                                  enumerate(("normal", "nightmare", "hell", "purgatory"), 1)} for band in range(10)})

table("face.plist", {part: {f"item{index}": str(number) for index, number in enumerate(numbers)}
                     for part, numbers in (("eyes", EYES), ("mouth", MOUTHS), ("hair", HAIRS))})

texts({
    521252: "A relic still waits on this floor. Go down without it?",
    530002: "Forager", 530003: "Tinker", 530004: "Cursed",
    540007: "You do not have enough to recruit this hero.",
    700016: "Go down to the next floor?",
    1200006: "Your bag has no room for the explorer's find. Return without it?",
})

# id: kind, skeleton, name, story, talents, ratings, unlock type, unlock value, unlock text
RACES = {
    100: (1, "hero", "Adventurer", "You came for the stairs and stayed for the loot.", "", (50, 50, 50), 0, "", ""),
    200: (2, "huanxiong", "Raccoon", "No lid in town has stayed shut since he moved in.", "1;2", (45, 55, 85),
          1, "1;10", "Reach floor 10 on Normal"),
    300: (3, "goblin", "Goblin", "She carries a second set of everything, just in case.", "3", (65, 70, 60),
          2, f"{DIAMONDS};200", "Recruit for 200 diamonds"),
    400: (4, "werewolf", "Werewolf", "Pleasant company until the sun goes down.", "4", (90, 55, 35),
          1, "2;20", "Reach floor 20 on Nightmare"),
}
for race_id, (kind, spine, name, story, talents, ratings, unlock, value, unlock_text) in RACES.items():
    text = 5390000 + race_id
    texts({text: name, text + 1: story, text + 2: unlock_text or "Always at hand"})
    table("raceHero.plist", {race_id: {
        "race": kind, "quality": kind - 1, "name": str(text), "spine": spine, "story": str(text + 1), "talent": talents,
        **{key: float(rating) for key, rating in zip(("attackRating", "survivalRating", "functionRating"), ratings)},
        "unlockType": unlock, "value": value, "unlockDes": str(text + 2),
        **{key: ";".join(map(str, numbers)) for key, numbers in (("eyes", EYES), ("hair", HAIRS), ("mouth", MOUTHS))},
    }})

# id: mark, name, description, buff target, value
TALENTS = {
    1: ("👃", "Keen Nose", "Smells out chests and secret rooms.", 206, 1),
    2: ("💰", "Sticky Paws", "Finds |value1% more gold.", 32, 15),
    3: ("🎒", "Spare Kit", "A second set of equipment counts for |value1% of its worth.", 207, 30),
    4: ("🌕", "Moonstruck", "Turns into a wolf at night, with |value1% more attack.", 208, 25),
}
RACE_SOURCE, NEVER_RUNS_OUT = 5, 5
for talent, (mark, name, description, target, value) in TALENTS.items():
    text, buff, frame_name = 5391000 + 10 * talent, 5990000 + talent, f"talent_{talent}.png"
    texts({text: name, text + 1: description})
    sheet("general_icon_effect.plist", {frame_name: disc(64, 64, "moss", mark)})
    table("raceTalent.plist", {talent: {"name": str(text), "icon": frame_name, "des": str(text + 1),
                                        "value": str(value), "buffid": str(buff)}})
    table("tolmEventBuff.plist", {buff: {
        "timer_type": NEVER_RUNS_OUT, "timer_value": 1, "stacking_time": 0, "source": RACE_SOURCE,
        "target_type": [target], "target_value": [value], "target_value2": [0], "target_value3": [0], "cd": 0.0,
        "icon": frame_name, "is_icon": False}})
