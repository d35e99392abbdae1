"""The expedition map with its two points and boxes, the party set-up, the box preview, the bonus list and the chests
that an expedition brings back."""

from areas.attributes import said
from areas.chests import container
from areas.items import HEALING, MINERS_PICK
from areas.state import BY_CHANCE, DIAMONDS, GOLD, PET_BOOKS, drop_list
from kit import *
from PIL import ImageDraw


@style
def windowed(art, left, bottom, width, height):
    """A picture with a clear window, its corner `left`, `bottom` from the picture's bottom left."""
    image = art.image().copy()
    top = image.height - bottom - height
    ImageDraw.Draw(image).rectangle([left, top, left + width - 1, top + height - 1], fill=(0, 0, 0, 0))
    return image


def point_picture(tone, mark):
    """A place on the map, with a plate low down for its name, which ends before the box that lies beside it."""
    return blank(150, 150).add(disc(120, 100, tone, mark), y=18).add(plate(112, 30, "parchment"), x=-2, y=-56)


texts({
    731023: "At war", 731027: "Rewards", 731028: "May also bring", 731031: "Tired for today",
    731032: "New boxes are on the map.", 731033: "Every point has a party out.",
    731034: "Parties are out. Refresh the other points anyway?", 731035: "New boxes in",
    731036: "The party is on its way", 731045: "No box here", 731050: "Expedition bonuses", 734009: "No bonus",
    700167: "Call every party home? They bring nothing back.",
})

# Expeditions: a party takes an hour, and each pet may go twice a day.
table("generalConfig.plist", {
    "boxGenerateRate": 6000, "adventureTime": 60, "adventureLimit": 2, "adventurePayRefresh": "20;40;80",
})

# What a point or a box may bring, each drawn by its own chance.
TRAIL_FINDS, CAVE_FINDS, BOX_FINDS = 301, 302, 303
for list_id, drops, kind in ((TRAIL_FINDS, [(HEALING[0], 1, 2, 6000), (MINERS_PICK, 1, 1, 4000)], 1),
                             (CAVE_FINDS, [(DIAMONDS, 1, 3, 5000), (MINERS_PICK, 1, 2, 5000)], 2),
                             (BOX_FINDS, [(HEALING[0], 2, 3, 10000)], 3)):
    table("dropList.plist", {list_id: drop_list(BY_CHANCE, drops) | {"type": kind, "position": 0, "quality": 1}})


def destination(name, description, gold, books, finds, shown):
    return {"type": 1, "name": said(name), "description": said(description), "gold": gold, "petSkillBook": books,
            "dropList": ";".join(map(str, shown)), "probability": "7000", "boxDrop": str(finds), "dropNum": "1",
            "spine": "pet_expedition_pouch", "resource": "", "boxProbability": 0}


def box(name, description, picture, weight, gold, books):
    return {"type": 2, "name": said(name), "description": said(description), "gold": gold, "petSkillBook": books,
            "dropList": f"{HEALING[0]}", "probability": "10000", "boxDrop": str(BOX_FINDS), "dropNum": "1",
            "spine": f"pet_expedition_{picture}", "resource": f"ui_checkpoint_{picture}", "boxProbability": weight}


table("petExpedition.plist", {
    1000: destination("Mossy Trail", "A quiet path through the woods, where lost things lie in the moss.", 50, 2,
                      TRAIL_FINDS, [HEALING[0], MINERS_PICK]),
    1001: destination("Echo Cave", "A damp cave whose walls glitter here and there.", 80, 3, CAVE_FINDS,
                      [DIAMONDS, MINERS_PICK, HEALING[0], GOLD]),
    2001: box("Oak Box", "A plain box of oak, left behind by travellers.", "oakbox", 70, 30, 1),
    2002: box("Iron Box", "A heavy box with an iron lock.", "ironbox", 30, 60, 2),
})

# The bonuses that the pets of pet_tables.py carry: "mapLimit" binds one to a point, "mapIcon" lists it on the map.
for bonus_id, (mode, value, point, shown, description) in {
        "1": (1, 10, 0, 1, "10 min shorter"), "2": (2, 1, 0, 0, "+1 trip a day"),
        "3": (3, 500, 1000, 1, "Finds more boxes"), "4": (5, 500, 1001, 1, "+5% gold")}.items():
    table("petExpeditionBuff.plist", {bonus_id: {
        "mode": mode, "influence": 0, "position": 0, "quality": 0, "value": value, "mapLimit": point,
        "mapIcon": shown, "description": said(description)}})

# The map: a frame over a scrolling country, the sign with the refresh below it and buttons down the right.
sheet("pet_explorer_bg", {
    "ui_prepare_up.png": windowed(panel(580, 1000, "wood"), 72, 80, 424, 656),
    "ui_prepare_level1.png": point_picture("moss", "🌲"),
    "ui_prepare_level2.png": point_picture("stone", "🕳️"),
})
picture("ui_prepare_bg3.png", panel(760, 1180, "parchment"))
sheet("pet_explorer_details", {
    "ui_checkpoint_wood.png": plate(230, 196, "wood"),
    "ui_checkpoint_point.png": disc(20, 20, "red"),
    "ui_checkpoint_box.png": icon("🎁", 56),
    "ui_checkpoint_bag_pocket.png": icon("💰", 56),
    "ui_checkpoint_sword.png": icon("⚔️", 28),
    "ui_checkpoint_oakbox_02.png": icon("📦", 56),
    "ui_checkpoint_ironbox_02.png": icon("🧰", 56),
})
sheet("pet_explorer_btn", {
    "ui_btn_examine_buff.png": disc(60, 60, "teal", "🔍"),
    "ui_btn_pet_recall.png": disc(60, 60, "red", "📯"),
    "ui_btn_checkpoint_refresh_01.png": button(150, 56, "green", "🔄 Free"),
    "ui_btn_checkpoint_refresh_02.png": button(150, 56, "purple", "🎬 Free"),
    "ui_btn_refresh.png": button(150, 56, "gold").add(icon("💎", 32), x=-44),
})

# The party set-up of one point.
sheet("pet_prepare", {
    "ui_checkpoint_bg.png": panel(617, 1010, "sand"),
    "ui_checkpoint_up_01.png": fill(240, 4, "bronze", 0.9),
    "ui_checkpoint_up_02.png": frame(515, 420, "bronze", thickness=5),
    "ui_checkpoint_ash.png": icon("🕸️", 70),
    "ui_checkpoint_x2.png": caption("x2", 44, 30, "red"),
    "ui_btn_checkpoint_adventure.png": button(220, 70, "green", "🐾 Go"),
    "ui_btn_checkpoint_adventure_disable.png": button(220, 70, "green", "🐾 Go").grey(),
    "ui_prepare_strip3.png": fill(473, 113, "black", 0.4),
    "ui_btn_hook_01.png": cell(46, 46, "parchment"),
    "ui_btn_hook_02.png": icon("✔️", 38),
    "ui_checkpoint_oakbox_01.png": icon("📦", 110),
    "ui_checkpoint_ironbox_01.png": icon("🧰", 110),
})

# The box preview.
sheet("pet_explorer_reward", {
    "ui_reward_bg.png": panel(560, 520, "parchment"),
    "ui_checkpoint_oakbox_01.png": icon("📦", 110),
    "ui_checkpoint_ironbox_01.png": icon("🧰", 110),
})
picture("ui_reward_up.png", frame(394, 213, "bronze", thickness=4))

# The list of the bonuses that the map shows.
sheet("pet_explorer_examine", {
    "ui_btn_examine_bg.png": panel(527, 604, "parchment"),
    "ui_btn_examine_banner.png": plate(376, 110, "sand"),
})
picture("ui_btn_examine_up.png", frame(380, 418, "bronze", thickness=4))

# The chests that a party brings back or that lie on a point, about 150 wide.
for name, closed, emptied in (("oakbox", "📦", "🍂"), ("ironbox", "🧰", "✨"), ("pouch", "💰", "🪙"),
                              ("hardwoodbox", "🪵", "🍂")):
    chest = container(f"pet_expedition_{name}", glow(150, 110, "gold", closed), blank(150).add(icon(emptied, 60)), 40)
    chest.box("bound_01", 150, 110, y=30)
