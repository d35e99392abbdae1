"""The pets' definitions, skills and experience, and the eggs that they hatch from."""

from areas.attributes import ELEMENTS, said
from areas.buffs import MUSICIAN_BUFFS
from areas.items import item
from kit import *

LEVELS = range(1, 31)
PASSIVE, ACTIVE = 0, 1

# Pet id: name, figure, element, and the id of its first skill.
PETS = {
    101: ("Pup", "🐕", None, 1001), 102: ("Ice Sprite", "⛄", "water", 1011), 103: ("Moss Rabbit", "🐇", "wood", 1021),
    104: ("Candle Imp", "🕯️", "fire", 1031), 105: ("Gem Moth", "🦋", "light", 1041), 106: ("Rag Doll", "🧸", "dark", 1051),
    108: ("Silver Lion", "🦁", None, 1081), 109: ("Owl", "🦉", "light", 1091), 110: ("Boar", "🐗", None, 1101),
}
# The skins of petfashion.plist that each pet may wear; two at most, as the skin list shows no more.
PET_SKINS = {101: ["1"], 102: ["3"], 108: ["2"]}
# The expedition bonuses that pets bring (pet_expeditions.py).
EXPEDITION_BONUSES = {101: "4", 102: "1", 103: "2;3"}
# Name, picture, kind, cost in beans, pet level that unlocks it, description, and the summary that the pet's
# details show without a level.
SKILLS = (
    ("Pounce", "💥", ACTIVE, 2, 1, "A blow of |value1% power.", "A strong blow."),
    ("Rally", "📣", ACTIVE, 3, 5, "Aids the hero with |value1% power.", "Lends the hero its strength."),
    ("Frenzy", "🌀", ACTIVE, 4, 10, "Its best trick, at |value1% power.", "Its best trick."),
    ("Loyalty", "💛", PASSIVE, 0, 1, "Always at work, at |value1% power.", "Always at work beside you."),
    ("Instinct", "👁️", PASSIVE, 0, 1, "Adds |value1% of its attack.", "Adds to its attack."),
)


def indefinite(name):
    """The name with the article that English gives it: a Pup, an Owl."""
    return f"{'an' if name[0] in 'AEIOU' else 'a'} {name}"


def level_values(level, element):
    elemental = {f"{side}_{kind}": 3 * level if kind == element else 0 for side in ("atk", "def") for kind in ELEMENTS}
    return {"hp_base": 50 + 20 * level, "def_base": 1 + level, "min_atk_base": 2 + 2 * level,
            "max_atk_base": 4 + 3 * level, **elemental}


def skill_row(position, name, emoji, kind, cost, unlock_level, description, summary):
    frame = f"icon_pet_skill_{position + 1}.png"
    # The battle panel, the roster and the skill tab each find the icons in a sheet of their own.
    for sheet_name in ("pet_icon.plist", "general_icon_skill.plist"):
        sheet(sheet_name, {frame: disc(72, 72, "moss" if kind == ACTIVE else "slate", emoji)})
    values = {1: (120, 10) if kind == ACTIVE else (10, 2), 2: (5, 0), 3: (5, 2), 4: (5, 2), 5: (0, 0)}
    return {"type": kind, "icon": frame, "name": said(name), "description": said(description),
            "simpledescription": said(summary), "maxlevel": 10,
            "skillcost": cost, "unlocklevel": unlock_level, "sound": 0, "buffid_1": 0, "buffid_2": 0, "buffid_3": 0,
            **{f"skillvalue_{n}": base for n, (base, _) in values.items()},
            **{f"skillgrowvalue_{n}": growth for n, (_, growth) in values.items()}}


SKILL_ROWS = [skill_row(position, *skill) for position, skill in enumerate(SKILLS)]

for pet_id, (name, emoji, element, first_skill) in PETS.items():
    skills = {number: row | {"buffid_1": MUSICIAN_BUFFS.get(number, 0)} for number, row in enumerate(SKILL_ROWS, first_skill)}
    table("petSkill.plist", skills)
    sheet("pet_icon.plist", {f"icon_pet_{pet_id}.png": icon(emoji, 72)})
    table("petList.plist", {pet_id: {
        "name": said(name), "spine": f"pet_{pet_id}", "icon": f"icon_pet_{pet_id}.png", "speed": 1.5, "skillenergy": 6,
        "atk_type": 1, "perform": 1, "skills": list(skills), **{level: level_values(level, element) for level in LEVELS},
        "description": said(f"A loyal {name.lower()} that fights at your side."),
        "description_obtain": said(f"Hatch {indefinite(name)} Egg to make it yours."), "skin": PET_SKINS.get(pet_id, []),
        "petExpeditionbuff": EXPEDITION_BONUSES.get(pet_id, "0"),
    }})
    item(90400 + pet_id, pet_id, f"{name} Egg", "🥚", "Hatches into a pet.", 5000)

table("petExp.plist", {level: {"exp": 30 * level * (level - 1) + 10} for level in LEVELS})
