"""The hero's house: its levels, furniture looks, display racks, building tasks, and the record player's tracks."""

import io
import math
import struct
import wave

from areas.buffs import HOME, hero_buff
from areas.items import HEALING, MATERIALS
from kit import *

GOLD, BRICK = 93001, 90328
WOLF_TOOTH, CAVE_MOSS, FLINT = MATERIALS[0]
LEVELS = range(1, 6)

# House levels: the work each needs before the next, the price of the next, and how many sets each rack holds.
HOUSE = {1: ("Hut", 30, 200, 1, 1), 2: ("Cottage", 60, 400, 2, 2), 3: ("House", 100, 800, 3, 2),
         4: ("Manor", 150, 1600, 3, 3), 5: ("Villa", 0, 0, 4, 3)}
LEVEL_NAMES, LEVEL_DESCRIPTION = 514100, 514110
texts({LEVEL_NAMES + level: name for level, (name, *_) in HOUSE.items()})
texts({LEVEL_DESCRIPTION: "Weapon places: %d. Suit places: %d. A house of level %d."})
table("villaLevel.plist", {
    str(level): {"name": str(LEVEL_NAMES + level), "des": str(LEVEL_DESCRIPTION), "completion": work, "item": GOLD,
                 "number": price, "equipmentShowNum": suits, "weaponShowNum": weapons, "donateGroupID": 10 + level}
    for level, (_, work, price, suits, weapons) in HOUSE.items()
})

# Deliveries: the unlock's, then the building tasks.
DELIVERIES = {1: (BRICK, 10, "Bring %d building bricks.", 0), 2: (WOLF_TOOTH, 3, "Bring %d wolf teeth.", 0),
              101: (FLINT, 2, "The walls want %d flints.", 10), 102: (CAVE_MOSS, 2, "The roof wants %d tufts of moss.", 8),
              103: (GOLD, 100, "The builders ask for %d gold.", 12), 104: (HEALING[0], 2, "A builder got hurt: bring %d potions.", 6)}
texts({514200 + donate: words for donate, (_, _, words, _) in DELIVERIES.items()})
table("donate.plist", {str(donate): {"describe": str(514200 + donate), "type": 1, "item": goods, "value": count,
                                     "completion": work}
                       for donate, (goods, count, _, work) in DELIVERIES.items()})
table("donateGroup.plist", {"1": {"donateId": "1,2"}})
table("donateGroup.plist", {str(10 + level): {"donateId": "101", "donateParameter": {
    "donateNum": 2, "donateIdRate": "102,103,104", "donateRate": "5,3,2"}} for level in LEVELS})

# Two looks for every kind of furniture at every level; the first level is always open.
KINDS = {1: ("menpai", "🔢"), 2: ("ludeng", "🏮"), 3: ("zhalan", "🚧"), 11: ("shafa", "🛋️"), 12: ("shuzuo", "🪑"), 13: ("chuang", "🛏️")}
for kind, (stem, emoji) in KINDS.items():
    for level in LEVELS:
        looks = [f"ui_home_look_{stem}_{level}_{look}.png" for look in (1, 2)]
        sheet("general_icon_item.plist", {name: tile(110, 110, tone, emoji) for name, tone in zip(looks, ("moss", "ice"))})
        table("villaDecoration.plist", {f"{kind}{level}": {
            "type": kind, "level": level, "unlockItem": GOLD, "number": 0 if level == 1 else 100 * level,
            "icon": ";".join(looks)}})

# The racks' sets, with the buffs of a complete one.
SETS = {
    1: (2, "Ember Suit", (210102, 230102, 260102), {51: 10}, "Attack +10%"),
    2: (2, "Warden's Suit", (210101, 220101, 230101, 240101, 250101), {52: 10, 71: 10}, "Defence and HP +10%"),
    3: (2, "Seeker's Suit", (270103, 280103), {33: 5}, "Luck +5"),
    11: (1, "Night Fang", (210016,), {54: 5}, "Critical chance +5%"),
    12: (1, "Glacier Axe", (210026,), {53: 10}, "Magic +10%"),
    13: (1, "Dagger and Axe", (210012, 210022), {46: 5}, "Attack speed +5%"),
}
for number, (rack, name, pieces, bonuses, words) in SETS.items():
    buffs = [hero_buff(5940000 + 10 * number + position, {code: value}, source=HOME)
             for position, (code, value) in enumerate(bonuses.items(), 1)]
    texts({514300 + number: words})
    table("villaShow.plist", {str(number): {"type": rack, "equipID": ";".join(map(str, pieces)), "name": name,
                                            "AttributeDes": str(514300 + number),
                                            "showAttribute": ";".join(map(str, buffs))}})


def tune(notes, beat=0.18, rate=8000):
    """A few plucked notes as a small sound file; the mixer recognises it by its bytes, whatever its name says."""
    frames = bytearray()
    for note in notes:
        pitch = 440 * 2 ** ((note - 69) / 12)
        for step in range(int(beat * rate)):
            fade = 1 - step / (beat * rate)
            frames.append(128 + int(90 * fade * math.sin(2 * math.pi * pitch * step / rate)))
    out = io.BytesIO()
    with wave.open(out, "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(1)
        sound.setframerate(rate)
        sound.writeframes(bytes(frames))
    return out.getvalue()


# Track key: (track, name, scenes, achievement, notes, cover)
TRACKS = {
    1: (1001, "Home Sweet Home", "1;2;3", "0", (72, 76, 79, 76, 72), "🏡"),
    2: (1002, "Into the Deep", "4;5;6", "0", (57, 60, 64, 60, 55), "🕯️"),
    3: (1003, "The Boss Awakes", "7", "290001", (45, 46, 45, 46, 52), "👹"),
    4: (1004, "Dream Waltz", "1;2;3;4;5;6;7", "290002", (67, 71, 74, 71), "🌙"),
    5: (1005, "Tavern Jig", "1;2;3", "0", (74, 72, 74, 76, 79), "🍺"),
}
for key, (track, name, scenes, achievement, notes, cover) in TRACKS.items():
    texts({554100 + key: name, 554200 + key: "Complete a feat to unlock this track."})
    sheet("record_ui.plist", {f"ui_record_cover_{track}.png": disc(120, 120, "night", cover)})
    raw_file(f"{track}.mp3", tune(notes))
    table("recordPlayer.plist", {str(key): {"resource": str(track), "name": str(554100 + key),
                                            "image": f"ui_record_cover_{track}.png", "des": str(554200 + key),
                                            "scenes": scenes, "unlock": achievement}})
