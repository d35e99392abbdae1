"""The buff tables. Other areas add their own rows with `hero_buff`."""

from kit import *

FLOOR, STEPS, BATTLES, SECONDS, ATTACKS, FOREVER, HEALS, SKILL_HITS = range(8)
IN_PLAY, SUIT, COSTUME, HOME, RACE, WAR_PET, CARD = 0, 1, 3, 4, 5, 6, 7
PLAIN, SIGNED, SIGNED_PERCENT, OWN_VALUE, SPEED_FROM_WOUNDS, SHIELD_LEFT, OWN_PERCENT = range(7)
TARGET_TEXTS, TIMER_TEXTS = 6200000, 6209000

DURATIONS = {FLOOR: "On this floor", STEPS: "For%ssteps", BATTLES: "For%sbattles", SECONDS: "For%sseconds",
             ATTACKS: "For%sattacks", HEALS: "For%sheals", SKILL_HITS: "For%sskill hits"}

# A target code's picture, its line in the tips, and how the line's number is written.
TARGETS = {
    11: ("❤️", "HP each time %s", SIGNED_PERCENT),
    12: ("💧", "MP each time %s", SIGNED_PERCENT),
    17: ("💚", "%s HP a second", OWN_VALUE),
    21: ("👟", "Walking speed %s", SIGNED_PERCENT),
    23: ("💫", "Your feet go their own way", PLAIN),
    31: ("⭐", "Experience %s", SIGNED_PERCENT),
    32: ("🪙", "Gold found %s", SIGNED_PERCENT),
    33: ("🍀", "Luck %s", SIGNED),
    46: ("⚡", "Attack speed %s", SIGNED_PERCENT),
    47: ("💗", "Healing %s", SIGNED_PERCENT),
    48: ("📖", "Skill damage %s", SIGNED_PERCENT),
    51: ("⚔️", "Attack %s", SIGNED_PERCENT),
    52: ("🛡️", "Defence %s", SIGNED_PERCENT),
    53: ("🔮", "Magic %s", SIGNED_PERCENT),
    54: ("🎯", "Critical chance %s", SIGNED_PERCENT),
    55: ("🍃", "Dodge %s", SIGNED_PERCENT),
    69: ("🌈", "Element attacks %s", SIGNED_PERCENT),
    70: ("🧿", "Element defences %s", SIGNED_PERCENT),
    71: ("🫀", "Maximum HP %s", SIGNED_PERCENT),
    76: ("🧱", "Take %s less damage", OWN_PERCENT),
    80: ("💥", "Damage %s", SIGNED_PERCENT),
    101: ("🏃", "Wounds make you %s faster", SPEED_FROM_WOUNDS),
    108: ("🤺", "%s chance of a second blow", OWN_PERCENT),
    109: ("🪽", "Rise once from death", PLAIN),
    110: ("🔥", "%s chance of a burning sword", OWN_PERCENT),
    112: ("🩸", "%s chance to tear wounds open", OWN_PERCENT),
    113: ("🐍", "%s chance to afflict the enemy", OWN_PERCENT),
    117: ("🫧", "Critical hits burst poison for %s", OWN_PERCENT),
    127: ("🔰", "Shield: %s", SHIELD_LEFT),
    158: ("🔰", "Shield: %s", SHIELD_LEFT),
    159: ("🦇", "A draining blow makes the enemy bleed", PLAIN),
    201: ("🔰", "Shield: %s", SHIELD_LEFT),
    202: ("🔰", "Shield: %s", SHIELD_LEFT),
    209: ("🎵", "Shield: %s", SHIELD_LEFT),
    210: ("✨", "You cannot be hurt", PLAIN),
    211: ("🎺", "Your pet stands by you at the last", PLAIN),
    212: ("🎶", "All defences %s", SIGNED_PERCENT),
    213: ("🎵", "Your skills are answered with a shield", PLAIN),
    214: ("🎸", "Your pet unsettles the enemy", PLAIN),
    215: ("🎶", "Your pet guards you when you are weak", PLAIN),
    216: ("⏳", "Your pet is catching its breath", PLAIN),
}
UNDESCRIBED = ("✨", "A special power", PLAIN)

texts({TIMER_TEXTS + timer: line for timer, line in DURATIONS.items()})

for name, tone in (("fx_buff_good", "gold"), ("fx_buff_bad", "purple")):
    skeleton(name, ring(96, 40, tone)).clip("begin", 0.4, pop).clip("idle", 1.0, pulse)


def row(number, mark, targets, timer, count, stacks, source, cd, harmful):
    """`targets` maps a code to its value, or to a tuple of up to three."""
    values = [(*(value if isinstance(value, tuple) else (value,)), 0, 0) for value in targets.values()]
    frame_name = f"icon_buff_{number}.png"
    sheet("general_icon_effect.plist", {frame_name: cell(80, 80, "red" if harmful else "green", mark)})
    return {"timer_type": timer, "timer_value": count, "stacking_time": stacks, "source": source, "cd": float(cd),
            "target_type": list(targets), "target_value": [value[0] for value in values],
            "target_value2": [value[1] for value in values], "target_value3": [value[2] for value in values],
            "icon": frame_name, "updown": int(harmful),
            "effect": ("fx_buff_bad" if harmful else "fx_buff_good") if timer == SECONDS else ""}


def hero_buff(number, targets, timer=FOREVER, count=0, stacks=0, source=IN_PLAY, cd=0, harmful=False, **extra):
    """A percentage of 0 is for a giver that sets its own; the tips then show the giver's."""
    looks = [TARGETS.get(code, UNDESCRIBED) for code in targets]
    texts({TARGET_TEXTS + code: line for code, (_, line, _) in zip(targets, looks)})
    table("tolmEventBuff.plist", {number: row(number, looks[0][0], targets, timer, count, stacks, source, cd, harmful) | {
        "timer_des": TIMER_TEXTS + timer if timer in DURATIONS else 0,
        "target_des": [str(TARGET_TEXTS + code) for code in targets], "des_type": [form for _, _, form in looks],
        "is_icon": source == IN_PLAY, **extra}})
    return number


def monster_buff(code, mark, value, stacks=3):
    number = 5200000 + code
    table("monsterBuff.plist", {number: row(number, mark, {code: value}, SECONDS, 4, stacks, IN_PLAY, 0, code != 1100)})
    return number


# One of every kind that a monster can carry.
BLEEDING = monster_buff(1001, "🩸", 15)
BURNING = monster_buff(1002, "🔥", 20)
POISONED = monster_buff(1003, "🐍", 12, stacks=5)
SCORCHED = monster_buff(1004, "🔥", 20)
OILED = monster_buff(1005, "🛢️", 30, stacks=1)
WEAKENED = monster_buff(1007, "💔", -10)
SUNDERED = monster_buff(1008, "🔨", 10)
HARDENED = monster_buff(1100, "🛡️", 20)
ENRAGED = monster_buff(2001, "💢", 25, stacks=1)
DAZZLED = monster_buff(2002, "☀️", 1, stacks=1)
CORRODED = monster_buff(2003, "🧪", 15)
SINGED = monster_buff(2004, "🔥", 15)

# Blessings and banes, for floor events and the stairs.
BLESSINGS = [
    hero_buff(5000001, {51: 20}, BATTLES, 5, stacks=3),
    hero_buff(5000002, {21: 25}, STEPS, 100),
    hero_buff(5000003, {52: 40}, FLOOR),
    hero_buff(5000004, {11: 1}, STEPS, 30),
    hero_buff(5000005, {12: 10}, BATTLES, 5),
    hero_buff(5000006, {54: 25}, ATTACKS, 10),
    hero_buff(5000007, {47: 50}, HEALS, 3),
    hero_buff(5000008, {48: 40}, SKILL_HITS, 5),
    hero_buff(5000009, {101: (10, 5)}, FLOOR),
    hero_buff(5000010, {108: (25, 60)}, BATTLES, 5),
    hero_buff(5000011, {110: (25, 80, BURNING)}, BATTLES, 5, cd=3),
    hero_buff(5000012, {113: (40, POISONED), 117: 30, 112: 15}, BATTLES, 5),
    hero_buff(5000013, {159: BLEEDING}, BATTLES, 5),
    hero_buff(5000014, {109: hero_buff(5000015, {0: 0}, FLOOR, is_icon=False)}, FLOOR),
    hero_buff(5070003, {76: 30}, BATTLES, 5),
    hero_buff(5070004, {51: 50}, FLOOR),
    hero_buff(5070011, {52: 80}, FLOOR),
    hero_buff(5080069, {80: 100}, ATTACKS, 1),
]
BANES = [
    hero_buff(5000021, {51: -20}, BATTLES, 3, harmful=True),
    hero_buff(5000022, {21: -25}, STEPS, 30, harmful=True),
    hero_buff(5000023, {11: -1}, STEPS, 10, harmful=True),
    hero_buff(5090004, {23: 1}, STEPS, 10, harmful=True),
]
SHIELDS = [hero_buff(number, {code: value}, BATTLES, 1) for number, code, value in (
    (5080027, 127, 300), (5080058, 158, 15), (5910062, 201, 40), (5910063, 202, 80), (5910065, 209, 10))]

# The camp's three boosts and the town's festival.
hero_buff(5090001, {31: 50}, icon="icon_effect_301.png")
hero_buff(5090002, {32: 50}, icon="icon_effect_302.png")
hero_buff(5090003, {33: 20}, icon="icon_effect_303.png")
hero_buff(5000085, {31: 20, 32: 20})

# What the musician pet's skills lend, by skill id. The last stand names its three buffs in one list of values.
LAST_STAND = [hero_buff(5910066, {11: 5}, SECONDS, 4), hero_buff(5910067, {51: 0}, SECONDS, 4),
              hero_buff(5910068, {210: 1}, SECONDS, 4)]
hero_buff(5910069, {216: 1}, BATTLES, 10, harmful=True)
MUSICIAN_BUFFS = {
    1091: hero_buff(5910071, {213: 5910065}, source=WAR_PET, cd=8),
    1092: hero_buff(5910072, {214: WEAKENED}, source=WAR_PET, cd=2),
    1093: hero_buff(5910073, {211: 0}, source=WAR_PET, cd=30, target_value=LAST_STAND),
    1095: hero_buff(5910075, {215: hero_buff(5910070, {212: 0}, BATTLES, 1)}, source=WAR_PET),
}
