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
DELIVERIES = {1: (BRICK, 10, "%d bricks, please.", 0), 2: (WOLF_TOOTH, 3, "%d wolf teeth, please.", 0),
              101: (FLINT, 2, "%d flints for the walls.", 10), 102: (CAVE_MOSS, 2, "%d moss for the roof.", 8),
              103: (GOLD, 100, "%d gold for the crew.", 12), 104: (HEALING[0], 2, "%d potions for a hurt man.", 6)}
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
    texts({514400 + number: words})
    table("villaShow.plist", {str(number): {"type": rack, "equipID": ";".join(map(str, pieces)), "name": name,
                                            "AttributeDes": str(514400 + number),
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
    texts({554100 + key: name, 554200 + key: "Win a feat to unlock it."})
    sheet("record_ui.plist", {f"ui_record_cover_{track}.png": disc(120, 120, "night", cover)})
    raw_file(f"{track}.mp3", tune(notes))
    table("recordPlayer.plist", {str(key): {"resource": str(track), "name": str(554100 + key),
                                            "image": f"ui_record_cover_{track}.png", "des": str(554200 + key),
                                            "scenes": scenes, "unlock": achievement}})

# The outside screen and its tabs

sheet("home_global_ui.plist", {
    "ui_home_bg_big.png": panel(600, 1050, "leather"),
    "ui_btn_help.png": disc(56, 56, "blue", "?"),
    "ui_home_hook.png": disc(40, 40, "green", "✓"),
    "ui_home_lock.png": icon("🔒", 40),
})
picture("ui_home_up.png", frame(520, 440, "bronze", 6))
sheet("home_btn_ui.plist", {
    f"ui_home_btn_{name}{state}.png": button(150, 76, tone, label)
    for name, label in (("build", "Build"), ("decoration", "Outside"), ("furniture", "Inside"))
    for state, tone in (("", "wood"), ("_selected", "gold"))
} | {
    # The tab's name stands 49 below its middle, so the tab ends a little above it.
    f"ui_home_label_0{number}{state}.png": button(150, 60, tone, mark)
    for number, mark in enumerate(("🔢", "🚧", "🏮", "🛋️", "🛏️", "🪑"), 1)
    for state, tone in (("", "wood"), ("_selected", "gold"))
} | {
    "ui_home_btn_deliver.png": button(110, 50, "green", "Deliver"),
    "ui_home_unlock.png": button(170, 60, "gold"),
    "ui_outer_build_btn_plus.png": disc(44, 44, "green", "+"),
    "ui_btn_outer_deliver.png": button(180, 60, "green", "Give"),
})
sheet("home_outer_ui.plist", {
    "ui_home_base.png": plate(200, 40, "ink"),
    **{f"ui_outer_build_house0{level}.png": blank(160, 150).add(icon(mark, 96 + 8 * level), y=8)
       for level, mark in zip(LEVELS, ("🛖", "🏠", "🏡", "🏘️", "🏰"))},
    # Tall enough that three lines of words stand above the unlock button or the building bar on its lower part.
    "ui_home_bg_rectangle_02.png": plate(340, 190, "ink").fade(0.8),
    "ui_home_bg_rectangle_03.png": panel(476, 112, "parchment"),
    "ui_home_finish.png": disc(70, 50, "green", "Done"),
    # Wide enough for "Building points: 149/150"; the fill stands on the bar's lower edge.
    "ui_outer_build_green01.png": bar(292, 34, "ink"),
    "ui_outer_build_green02.png": bar(286, 31, "green"),
    "ui_outer_build_green03.png": frame(292, 34, "gold", 3),
    "ui_outer_build_bg.png": panel(560, 420, "parchment"),
    "ui_outer_build_tips_bg.png": panel(520, 860, "parchment"),
    "ui_outer_build_tips_article01.png": plate(450, 190, "sand"),
    "ui_outer_build_tips_article02.png": fill(450, 190, "black", 0.55),
    "ui_home_bg_list.png": panel(472, 150, "parchment"),
    "ui_home_bg_rectangle_01.png": plate(200, 130, "sand"),
    "ui_home_bg_rectangle_01_selected.png": plate(200, 130, "gold"),
    "ui_home_occlude.png": fill(472, 150, "black", 0.45),
    "ui_home_up_03.png": fill(472, 150, "black", 0.65),
})

texts({
    514009: "Furniture",
    514010: "Sofa",
    514011: "Table",
    514012: "Bed",
    514013: "Shown: ",
    514014: "You have none of these goods.",
    514015: "Building",
    514016: "Today's building work",
    514017: "How many will you give?",
    514018: "Thank you! The builders are at work.",
    514019: "Building points",
    514020: "Delivered",
    514021: "The builders need nothing more before the house is raised.",
    514022: "The house is finished!",
    514023: "Outside",
    514024: "Number",
    514025: "Fence",
    514026: "Street lamp",
    514027: "Waits for the %s",
    514028: "Unlock this level?",
    514029: "to unlock",
    514031: "House levels",
    514034: "Deliveries for the house",
    514036: "You have no building bricks.",
    520051: "Bring what the builders ask, then move in.",
})
sheet("home_inside_ui.plist")

# The room: a wall for each house level, the furniture at each shown level and look, the racks' anchors, the record
# player's bone (a child of the unmoved root), and the touch boxes.

room = skeleton("home")
WALLS = {1: "wood", 2: "sand", 3: "stone", 4: "bronze", 5: "gold"}
room.slot("room", {f"room{level}": backdrop(640, 1136, tone, indoors=True) for level, tone in WALLS.items()}, shown="room1")
for level in LEVELS:
    room.clip(f"default_level{level}_2", 1, show("room", f"room{level}"))
room.slot("zhuangbeitai", plate(300, 60, "wood"), -140, -20)
room.bone("indoor-level0-zhuangbeitai", -140, 0)
room.slot("banzi", plate(300, 110, "leather"), 120, 300)
room.bone("indoor-level0-banzi", 120, 300)
room.bone("ecord_player", 210, 60)
room.slot("door", tile(150, 170, "wood", "🚪"), 0, -470)
FURNITURE = {"shafa": (-170, -250, "🛋️"), "shuzuo": (40, -160, "🪑"), "chaung": (190, -330, "🛏️")}
for stem, (x, y, emoji) in FURNITURE.items():
    looks = {f"{stem}_{level}_{look}": plate(110 + 12 * level, 90 + 8 * level, tone, emoji)
             for level in LEVELS for look, tone in ((1, "moss"), (2, "blue"))}
    room.slot(stem, looks, x, y, shown=f"{stem}_1_1")
    for level in LEVELS:
        for look in (1, 2):
            room.clip(f"default_level{level}_{stem}{look}", 1, show(stem, f"{stem}_{level}_{look}"))
room.slot("black", fill(640, 1136, "black", 0.12))
room.clip("default_black", 1, keys("color", "black", (0, 1)))
room.slot("rat", {"rat": icon("🐀", 54)}, 60, -230)
room.slot("bag", {"bag": icon("💰", 56)}, 250, -430)
room.clip("idle_level2_rat", 1.2, show("rat"), bob(4, "rat"))
room.clip("trigger_level2_rat", 0.8, show("rat"), move((0, 0), (-260, 0), "rat"), hide("rat", 1))
room.clip("idle_level2_bag", 1.2, show("bag"), bob(3, "bag"))
room.clip("trigger_level2_bag", 0.8, show("bag"), hop(30, "bag"), hide("bag", 1))
for level in LEVELS:
    room.clip(f"trigger_level{level}_door", 0.5, shake(4, "door"))
for name, width, height, x, y in (("bound-door", 150, 170, 0, -470), ("bound-zhuangbeitai", 300, 230, -140, 90),
                                  ("bound-banzi", 300, 110, 120, 300), ("bound-shafa", 180, 130, -170, -250),
                                  ("bound-shuzuo", 130, 120, 40, -160), ("bound-chuang", 170, 140, 190, -330),
                                  ("bound-rat", 60, 50, 60, -230), ("bound-bag", 70, 60, 250, -430)):
    room.box(name, width, height, x, y)

skeleton("ecord_player", disc(96, 96, "wood", "📻"), y=40).clip("idle", 2, bob(3))
skeleton("hero_front").clip("model", 1.6, bob(2))
skeleton("effect_opendoor_light").clip("trigger-lightoff", 0.7, shrink, keys("color", "veil", (0, 1), (0.6, 0)),
                                       events={"event_ui": 0.2})

# The racks

sheet("home_inside_ui.plist", {
    "ui_btn_inside_arms_01.png": button(130, 76, "wood", "⚔️"), "ui_btn_inside_arms_02.png": button(130, 76, "gold", "⚔️"),
    "ui_btn_inside_equipment_01.png": button(130, 76, "wood", "🛡️"),
    "ui_btn_inside_equipment_02.png": button(130, 76, "gold", "🛡️"),
    # A plain ground, as a framed panel would draw its inner rim through the rack's heading.
    "ui_home_pattern.png": plate(560, 660, "parchment"),
    # Two cards a row, 265 apart from 14 in, within the list's 506 points.
    "ui_inside_equipment_card02.png": panel(226, 300, "sand"),
    "ui_inside_equipment_card03.png": frame(238, 312, "gold", 6),
    "ui_inside_equipment_black.png": fill(226, 300, "black", 0.45),
    "ui_inside_bg.png": panel(298, 600, "parchment"),
    "ui_inside_line.png": bar(240, 4, "bronze"),
    "ui_inside_weapon.png": cell(96, 96, "stone", "⚔️"),
    **{f"ui_inside_{part}.png": cell(70, 70, "stone", mark)
       for part, mark in (("helmet", "⛑️"), ("armor", "🦺"), ("leg", "👖"), ("shoe", "👢"), ("gloves", "🧤"))},
})
# The frame round the rack's list ends below the heading, which stands 19.5 below the ground's top.
picture("ui_inside_up.png", frame(520, 616, "bronze", 6))
picture("ui_home_up_02.png", plate(70, 40, "ink", "👁️"))

# The record player

sheet("record_ui.plist", {
    "ui_record_bg_01.png": panel(640, 960, "leather"),
    "ui_record_pattern.png": panel(240, 317, "wood"),
    "ui_record_bg_paper.png": panel(213, 277, "parchment"),
    "ui_record_cd.png": disc(150, 150, "ink"),
    "ui_record_cd_02.png": disc(70, 70, "ink"),
    "ui_record_pick.png": bar(14, 70, "silver"),
    "ui_record_bg_paper_02.png": panel(470, 640, "parchment"),
    "ui_record_bg_paper_03.png": plate(397, 95, "sand"),
    "ui_record_point.png": disc(60, 60, "grey", "∅"),
})
sheet("record_btn_ui.plist", {
    "ui_record_btn_lable_setup.png": button(170, 64, "gold", "Places"),
    "ui_record_btn_lable_setup_gray.png": button(170, 64, "grey", "Places"),
    "ui_record_btn_lable_list.png": button(170, 64, "gold", "Tracks"),
    "ui_record_btn_lable_list_gray.png": button(170, 64, "grey", "Tracks"),
    "ui_record_btn_add.png": disc(110, 110, "green", "+"),
    "ui_record_btn_play.png": disc(56, 56, "green", "▶"),
    "ui_record_btn_stop.png": disc(56, 56, "red", "■"),
    "ui_record_btn_list.png": button(150, 50, "blue", "Choose"),
    "ui_record_bg_02.png": disc(50, 50, "grey"),
    "ui_record_bg_03.png": disc(50, 50, "green", "✓"),
    "ui_record_btn_determine.png": button(180, 60, "green", "Confirm"),
})

texts({
    514001: "On the rack: %d of %d",
    514003: "Suits collected: %d/%d",
    514004: "Weapons collected: %d/%d",
    514005: "No more than three suits can stand in the room.",
    514006: "No more than three weapons can hang in the room.",
    514007: "When complete:",
    514008: "When hung:",
    540004: "None",
    540008: "The house holds no more suits. Raise it to collect more.",
    540009: "The house holds no more weapons. Raise it to collect more.",
    554000: "Town", 554001: "Home", 554002: "Tavern", 554003: "Dungeon", 554004: "Daily", 554005: "Dream",
    554006: "Boss fight",
    554007: "Music of each place",
    554008: "All tracks",
    554009: "Silence",
    554010: "Choose the track",
    731017: "Unlocked",
})
