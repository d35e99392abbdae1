"""Attribute names, the ranges that attributes are drawn from at each level, and what strengthening adds."""

from itertools import count

from areas.growth import surge_of_gear
from kit import *

LEVELS = range(1, 41)
ELEMENTS = ("fire", "water", "wood", "light", "dark")

ATTRIBUTE_NAMES = {
    "hp": (511005, "HP"), "atk_min": (511006, "Min attack"), "atk_max": (511007, "Max attack"),
    "mage": (511008, "Magic"), "mp": (511009, "MP"), "atk_speed": (511010, "Attack speed"),
    "reply_hp": (511012, "HP regain"), "reply_mp": (511013, "MP regain"), "crit": (511015, "Critical"),
    "defence": (511016, "Defence"), "penetrate": (511017, "Penetration"), "luck": (511018, "Luck"),
    "atk": (511030, "Attack"), "exp_extra": (511031, "Extra EXP"), "coin_extra": (511032, "Extra gold"),
    "dodge": (511033, "Dodge"), "steal_hp": (511034, "Life steal"),
    **{f"atk_{element}": (511019 + n, f"{element.title()} attack") for n, element in enumerate(ELEMENTS)},
    **{f"def_{element}": (511024 + n, f"{element.title()} defence") for n, element in enumerate(ELEMENTS)},
}
texts(dict(ATTRIBUTE_NAMES.values()))

_text_ids = count(8100001)


def said(sentence):
    """A new text id for a name or description that only a goods table refers to."""
    text_id = next(_text_ids)
    texts({text_id: sentence})
    return str(text_id)


# Each attribute's typical value at level 1, and its growth a level.
ELEMENTAL = {f"{side}_{element}": (2, 1) for side in ("atk", "def") for element in ELEMENTS}
FIGHTING = {"hp": (12, 8), "atk": (2, 1), "atk_min": (2, 1.5), "atk_max": (3, 2), "defence": (1, 1), "penetrate": (2, 1),
            **ELEMENTAL}
HERO_ONLY = {"mp": (5, 2), "mage": (2, 1.2), "reply_hp": (1, 0.4), "reply_mp": (1, 0.2), "crit": (2, 0.1),
             "dodge": (2, 0.1), "luck": (3, 0.5), "exp_extra": (1, 0.5), "coin_extra": (1, 0.5)}
BASE = {"base_hp": (15, 10), "base_def": (2, 1.2), "base_atk_min": (7, 5), "base_atk_max": (12, 8),
        "price": (120, 90), "sell_price": (12, 9)}
SURGING = {*FIGHTING, "mage", "reply_hp", "base_hp", "base_def", "base_atk_min", "base_atk_max"}


def typical(key, level, attributes=FIGHTING | HERO_ONLY | BASE):
    first, step = attributes[key]
    return (first + step * (level - 1)) * (surge_of_gear(level) if key in SURGING else 1)


def zones(attributes):
    def spread(value):
        return {"min": max(1, round(value * 0.85)), "max": max(2, round(value * 1.15))}

    return {level: {key: spread(typical(key, level)) for key in attributes} for level in LEVELS}


def upgrades(attributes, **fixed):
    """A strengthening step adds about a twelfth of the typical value."""
    return {level: {key: max(1, round(typical(key, level, attributes) / 12)) for key in attributes} | fixed
            for level in LEVELS}


table("equipmentZone.plist", zones(FIGHTING | HERO_ONLY | BASE))
table("petAdd.plist", zones(FIGHTING))

# Critical and dodge grow in tenths.
table("upGrade.plist", upgrades(FIGHTING | HERO_ONLY, crit=3, dodge=3))
table("petUpGradeAdd.plist", upgrades(FIGHTING))
for name in ("upGrade_base.plist", "petUpGradeBase.plist"):
    table(name, upgrades({"hp": BASE["base_hp"], "defence": BASE["base_def"], "atk_min": BASE["base_atk_min"],
                          "atk_max": BASE["base_atk_max"]}))

# The first five steps cost gold, the others diamonds.
table("petUpGradePrice.plist", {
    level: {"upgrade_price": [100 * level * step if step <= 5 else 5 * step + level for step in range(1, 16)]}
    for level in LEVELS
})
