"""The hero's skill tree and runes, the visuals of running effects, and the item bar's slot."""

from areas.buffs import BATTLES, SECONDS, hero_buff
from kit import *

RED_POINTS, ACTIVE, PASSIVE, BLUE_POINTS, ASSIST = 10, 11, 12, 20, 21
SKILL_TEXTS, RUNE_TEXTS = 6300000, 6400000
ATTRIBUTE_LEVELS, RUNE_LEVELS = 10, 12

# id: (name, gain a level, description)
ATTRIBUTES = {
    1001: ("Might", 3, "Attack +3% a level."),
    1002: ("Guard", 5, "Defence +5% a level."),
    1003: ("Wisdom", 5, "Magic +5% a level."),
    1004: ("Precision", 1, "Critical chance +1% a level."),
    1005: ("Agility", 1, "Dodge +1% a level."),
    1006: ("Spirit", 5, "Maximum MP +5% a level."),
    1007: ("Vigour", 4, "Maximum HP +4% a level."),
    1008: ("Greed", 1, "One more gold a kill for each level."),
    1009: ("Study", 1, "One more experience a kill for each level."),
    1010: ("Fortune", 2, "Luck +2 a level."),
}

# Two skills a tier, of which one can be learned. id: (type, mark, name, attribute1, attribute2, MP, description)
TREE = {
    2001: (ACTIVE, "🩸", "Blood Sword", 5, 40, 8, "A blow that heals you by 5 and 40% of its damage."),
    2002: (ACTIVE, "💚", "Mend", 20, 150, 10, "Heals 20 HP and 150% of your magic."),
    2003: (PASSIVE, "🌵", "Thorns", 30, 0, 0, "Returns 30% of every blow that you take."),
    2004: (PASSIVE, "🌈", "Attunement", 25, 0, 0, "Element attacks +25%."),
    2005: (ACTIVE, "🛡️", "Riposte", 10, 180, 10, "Blocks the next blow and answers it with 180% of your attack."),
    2006: (ACTIVE, "🌪️", "Whirlwind", 0, 70, 12, "Three quick blows of 70% of your attack."),
    2007: (PASSIVE, "🔥", "Fervour", 8, 0, 0, "Each critical hit raises your attack by 8%, three times at most."),
    2008: (PASSIVE, "👁️", "Insight", 150, 0, 0, "An element that the enemy is weak to deals 250% damage."),
    2009: (ACTIVE, "💢", "Sacrifice", 260, 8, 10, "Pays 8% of your HP for a blow of 260% of your attack."),
    2010: (ACTIVE, "🔵", "Mana Bolt", 15, 4, 6, "Deals 125% of your magic and gives some MP back."),
    2011: (PASSIVE, "🗡️", "Open Wound", 15, 3, 0, "Your blows bleed for 15% of their damage, three wounds at most."),
    2012: (PASSIVE, "🍃", "Feint", 10, 0, 0, "Each dodge lowers the enemy's attack by 10%, three times at most."),
    2013: (ACTIVE, "😤", "Vengeance", 30, 0, 14, "A blow that adds 30% of the HP you have lost."),
    2014: (ACTIVE, "⚡", "Storm", 200, 30, 18, "Deals 200% of your magic and 30% of your MP."),
    2015: (PASSIVE, "🪓", "Cleave", 6, 0, 0, "A 6% chance to halve the HP of anything but a boss."),
    2016: (PASSIVE, "💀", "Execute", 2, 0, 0, "A 2% chance to slay anything but a boss."),
    2017: (ACTIVE, "🎯", "Deadly Aim", 260, 0, 16, "More likely to be critical, and then deals 260% damage."),
    2018: (ACTIVE, "🔰", "Bulwark", 30, 300, 16, "A shield of 30 and 300% of your defence."),
    2019: (ASSIST, "🪝", "Long Reach", 0, 0, 10, "Opens a chest from afar."),
    2020: (ASSIST, "🧭", "Dowsing", 0, 0, 10, "Shows where the floor's treasure lies."),
    2021: (ASSIST, "🥾", "Light Step", 50, 0, 0, "Traps deal half their damage."),
    2022: (ASSIST, "🔧", "Disarm", 0, 0, 15, "Clears the traps from the floor."),
    2023: (ASSIST, "🌀", "Blink", 0, 0, 20, "Takes you to a cell of your choice."),
    2024: (ASSIST, "🎲", "Wild Leap", 0, 0, 8, "Takes you somewhere else on the floor."),
}


def skill(number, kind, picture_name, name, description, levels, require=0, points=0):
    text = SKILL_TEXTS + 10 * number
    texts({text: name, text + 1: description})
    table("skill.plist", {number: {"type": kind, "require": require, "requirepoint": points, "minlv": 1,
                                   "maxlv": len(levels), "order": number, "icon": picture_name, "name": str(text),
                                   "des1": str(text + 1)}})
    table("skilllvup.plist", {number: {str(level): dict(zip(("attribute1", "attribute2", "mpcost"), values))
                                       for level, values in enumerate(levels, 1)}})


for number, (name, gain, description) in ATTRIBUTES.items():
    skill(number, RED_POINTS if number <= 1005 else BLUE_POINTS, "icon_skill_attribute.png", name, description,
          [(gain * level, 0, 0) for level in range(1, ATTRIBUTE_LEVELS + 1)])
sheet("general_icon_skill.plist", {"icon_skill_attribute.png": disc(72, 72, "gold", "⭐")})

for place, (number, (kind, mark, name, *values, description)) in enumerate(TREE.items()):
    tier = place // 2 + 1
    branch, points = (BLUE_POINTS, 5 * (tier - 9)) if kind == ASSIST else (RED_POINTS, 3 * tier)
    picture_name = "icon_2001_bloodsword.png" if number == 2001 else f"icon_{number}.png"
    sheet("general_icon_skill.plist", {picture_name: button(72, 72, "blue" if kind == ASSIST else "blood", mark)})
    opens = f" Opens at {points} {'blue' if kind == ASSIST else 'red'} points."
    skill(number, kind, picture_name, name, description + opens, [values], branch, points)

# Runes. An effect's value counts 10000 for the whole; `growing` marks the one that rises with the rune's level.

GIVES_BUFF, BUFF_SECONDS, CHANCE, STACKS, FOLLOW_UP = 1025, 1023, 1063, 1121, 1142
MENDING = hero_buff(5300001, {17: 0}, SECONDS, 4)
FURY = hero_buff(5300002, {51: 0}, BATTLES, 1, stacks=3)
HASTE = hero_buff(5300003, {46: 0}, SECONDS, 5)
STONE_SKIN = hero_buff(5300004, {76: 0}, SECONDS, 4)


def growing(percent):
    return lambda level: 100 * percent + 10 * percent * (level - 1)


RUNES = [
    (2001, "Keen Edge", "Deals {}% more damage.", {1012: growing(20)}),
    (2001, "Thirst", "Drains {}% more.", {1013: growing(15)}),
    (2002, "Deep Breath", "Heals {}% more of your magic.", {1021: growing(40)}),
    (2002, "Slow Mending", "Heals {}% of your magic again over four seconds.",
     {1022: growing(100), BUFF_SECONDS: 40000, GIVES_BUFF: MENDING}),
    (2003, "Long Thorns", "Returns {}% more.", {1032: growing(15)}),
    (2003, "Bark", "Defence +{}%.", {1024: growing(10)}),
    (2004, "Resonance", "Element attacks +{}%.", {1041: growing(10)}),
    (2004, "Mirror", "Element defences +{}%, and a fifth of them joins your attacks.", {1043: growing(10), 1042: 2000}),
    (2005, "Heavy Guard", "Adds {}% of your defence to the answer.", {1051: growing(100)}),
    (2005, "Impatience", "Strikes even when nothing was blocked, {}% harder.", {1052: 10000, 1012: growing(10)}),
    (2006, "Fourth Wind", "One more blow, and each {}% harder.", {1061: 10000, 1012: growing(5)}),
    (2006, "Tailwind", "Half the time, attack speed +{}%.", {1064: growing(20), CHANCE: 5000, GIVES_BUFF: HASTE}),
    (2007, "Boiling Point", "At three stacks, attack speed +{}%.", {1072: growing(25), GIVES_BUFF: HASTE}),
    (2008, "Clear Sight", "Ignores {}% of element defences.", {1081: growing(15)}),
    (2009, "Last Drop", "Deals {}% more of your attack.", {1012: growing(40)}),
    (2010, "Quick Cast", "Casts {}% faster for a quarter less MP.", {1102: growing(30), 1053: -2500}),
    (2011, "Searing", "Wounds burn, and blows deal {}% more.", {1112: 10000, 1111: growing(5)}),
    (2011, "Festering", "Wounds are poisoned, and blows deal {}% more.", {1113: 10000, 1111: growing(5)}),
    (2011, "Ragged", "Wounds still bleed, and blows deal {}% more.", {1117: 10000, 1111: growing(8)}),
    (2012, "Opening", "Each dodge gives attack +{}%.", {1122: growing(6), STACKS: 30000, GIVES_BUFF: FURY}),
    (2013, "Grudge", "Adds {}% of your maximum HP.", {1131: growing(5)}),
    (2014, "Aftershock", "{}% of the time, a Mana Bolt follows.", {CHANCE: growing(30), FOLLOW_UP: 2010}),
    (2015, "Second Wind", "A cleave heals {}% of your wounds.", {1151: growing(20)}),
    (2016, "Harvest", "A slaying restores {}% of your spent MP.", {1152: growing(30)}),
    (2017, "Steady Hand", "{}% more likely to be critical.", {1172: growing(10)}),
    (2018, "Thick Wall", "The shield gains {}% of your defence.", {1021: growing(80)}),
    (2018, "Stone Skin", "No shield, but {}% less damage for four seconds.",
     {1182: growing(30), BUFF_SECONDS: 40000, GIVES_BUFF: STONE_SKIN}),
]


def rune_level(text, description, effects, level):
    rising = next(value for value in effects.values() if callable(value))
    texts({text + level: description.format(f"{rising(level) / 100:g}")})
    return {"des": str(text + level), "unlock_price": 5 * level, "heroeffect": 0, "value_type": list(effects),
            "value": [value(level) if callable(value) else value for value in effects.values()]}


texts({RUNE_TEXTS: "No rune", RUNE_TEXTS + 1: "The skill works as it is."})
table("rune.plist", {3000: {"icon": "icon_rune_none", "name": str(RUNE_TEXTS), "order": 0,
                            "1": {"des": str(RUNE_TEXTS + 1), "unlock_price": 0, "heroeffect": 0}}})
sheet("general_icon_rune.plist", dict.fromkeys(("icon_rune_none.png", "icon_rune_none_locked.png"), disc(72, 72, "stone")))

for order, (skill_id, name, description, effects) in enumerate(RUNES, 1):
    text, picture_name = RUNE_TEXTS + 100 * order, f"icon_rune_{3000 + order}"
    stone = disc(72, 72, ("purple", "teal", "orange")[order % 3], TREE[skill_id][1])
    texts({text: name})
    sheet("general_icon_rune.plist", {f"{picture_name}.png": stone, f"{picture_name}_locked.png": stone.grey()})
    table("rune.plist", {3000 + order: {
        "skill_id": skill_id, "order": order, "icon": picture_name, "name": str(text),
        **{str(level): rune_level(text, description, effects, level) for level in range(1, RUNE_LEVELS + 1)}}})

# Running effects. Those below 200 flash once; the others also have an icon, and last until a rule ends them.

ON_BODY, OVERHEAD, ICON_ONLY, AT_FEET = 1, 2, 4, 5
ONCE, LOOPING = 1, 2
DEBUFF, BUFF = 1, 2

for number, mark in {101: "💚", 102: "💧", 103: "🪙", 104: "💥", 105: "🌵", 106: "✨", 107: "💀", 108: "🪓", 109: "❤️",
                     110: "💢"}.items():
    effect(f"effect_running_{number}", mark, duration=0.5)
    table("skillEffect.plist", {number: {"icon": "", "spine": f"effect_running_{number}", "role_node": ON_BODY,
                                         "repeat": ONCE, "buff_type": BUFF}})

for number, (mark, where, kind) in {
    201: ("🐍", OVERHEAD, DEBUFF), 202: ("🔥", OVERHEAD, DEBUFF), 203: ("🩸", OVERHEAD, DEBUFF),
    204: ("❄️", ON_BODY, DEBUFF), 205: ("🔇", OVERHEAD, DEBUFF), 206: ("💔", OVERHEAD, DEBUFF),
    207: ("💫", OVERHEAD, DEBUFF), 208: ("🔨", OVERHEAD, DEBUFF), 209: ("🔥", AT_FEET, BUFF),
    210: ("🍃", OVERHEAD, DEBUFF), 211: ("⚔️", ICON_ONLY, BUFF), 212: ("🔰", ON_BODY, BUFF),
    213: ("💧", ICON_ONLY, BUFF), 214: ("⚡", ICON_ONLY, BUFF), 215: ("🌑", OVERHEAD, DEBUFF),
    216: ("🔁", ICON_ONLY, BUFF), 217: ("🥀", OVERHEAD, DEBUFF), 218: ("🕸️", OVERHEAD, DEBUFF),
    219: ("🍃", ICON_ONLY, BUFF), 301: ("⭐", ICON_ONLY, BUFF), 302: ("🪙", ICON_ONLY, BUFF), 303: ("🍀", ICON_ONLY, BUFF),
}.items():
    spine = "" if where == ICON_ONLY else f"effect_running_{number}"
    if spine:
        figure = skeleton(spine, icon(mark, 34))
        for variant in ("", "_harmonious") if number == 203 else ("",):
            figure.clip(f"trigger{variant}", 0.3, pop).clip(f"idle{variant}", 1.0, pulse).clip(f"end{variant}", 0.3, shrink)
    sheet("general_icon_effect.plist", {f"icon_effect_{number}.png": cell(80, 80, "red" if kind == DEBUFF else "green", mark)})
    table("skillEffect.plist", {number: {"icon": f"icon_effect_{number}.png", "spine": spine, "role_node": where,
                                         "repeat": LOOPING, "buff_type": kind}})
sheet("general_icon_effect.plist", {"icon_effect_301_cn.png": cell(80, 80, "green", "⭐")})

sheet("game_ui_item.plist", {"ui_btn_gaming_itemuse_0.png": cell(88, 84, "bronze"),
                             "icon_gaming_itemlist_equipped.png": frame(88, 84, "green")})
skeleton("fx_gaming_itemslot", cell(88, 84, "gold")).clip("fx_gaming_itemslot", 0.6, blink(0.6))
skeleton("fx_gaming_itemselect", frame(88, 84, "gold")).clip("animation", 0.25, pop).clip("fx_itemuse", 0.3, pulse, fade_out)
effect("fx_gaming_itemuse", glow(130, 130, "white"), "animation", 0.4)
