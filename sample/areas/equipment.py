"""Equipment for the hero and for pets.

An id is category * 10000 + number. Categories 1 to 8 are the hero's slots with fixed values, 21 to 28 the same slots
with a level that follows how deep the player has gone, ten floors a level, and 12 is for pets.
"""

from areas import suits
from areas.attributes import LEVELS, said, typical
from kit import *

WEAPON, HELM, ARMOR, LEG, SHOES, GLOVES, NECKLACE, RING = range(1, 9)
COMMON, MAGIC, GOLDEN, DARK_GOLDEN, SUIT = range(1, 6)
UNIDENTIFIED_TYPE = 3

ATTACK = ("atk_min", "atk_max")
SLOTS = {
    WEAPON: ("Sword", "🗡️", ATTACK), HELM: ("Helm", "🪖", ("hp",)), ARMOR: ("Armour", "🛡️", ("hp", "defence")),
    LEG: ("Greaves", "👖", ("defence",)), SHOES: ("Boots", "🥾", ("hp",)), GLOVES: ("Gloves", "🧤", ("defence",)),
    NECKLACE: ("Amulet", "📿", ("hp",)), RING: ("Ring", "💍", ("hp",)),
}
GRADES = {COMMON: ("Plain", "grey"), MAGIC: ("Fine", "blue"), GOLDEN: ("Gilded", "gold"),
          DARK_GOLDEN: ("Ancient", "orange"), SUIT: ("", "green")}
FLAVOUR = {
    COMMON: said("Honest work from a village smith."),
    MAGIC: said("It hums faintly when monsters are near."),
    GOLDEN: said("Precious enough to survive the way home."),
    DARK_GOLDEN: said("Older than the dungeon's first stair."),
    SUIT: said("Made to be worn with its fellows."),
}
SKINS = {WEAPON: "weapon-{}", HELM: "{}", ARMOR: "{}"}
FIRST_SKIN = {WEAPON: 1000, HELM: 2000, ARMOR: 3001}
SPECIALS = {WEAPON: suits.BLOODTHIRST, ARMOR: suits.SPELLWARD, RING: suits.GREED, GLOVES: suits.SWIFTNESS}
SWORD_SPEED = 0.8


def goods_icon(sheet_name, name, emoji, rare):
    sheet(sheet_name, {name: glow(68, 68, GRADES[rare][1]).fade(0.6).add(icon(emoji, 54))})
    return name


def piece(goods_id, slot, rare, name=None, emoji=None, **more):
    noun, slot_emoji, base = SLOTS[slot]
    scaled = goods_id >= 200000
    row = {
        "name": said(name or f"{GRADES[rare][0]} {noun}"), "des1": FLAVOUR[rare], "rare": rare,
        "icon": goods_icon("general_icon_equipment_2.plist" if scaled else "general_icon_equipment.plist",
                           f"icon_equipment_{goods_id}.png", emoji or slot_emoji, rare),
        "skin": SKINS[slot].format(FIRST_SKIN[slot] + rare - 1) if slot in SKINS else "0",
        "type": 1 if slot == WEAPON else 0, "base": dict.fromkeys(base, 0),
        "sp_skill": "0", "suit": 0, "suit_num": 0, "suit_des": "0",
        **({"speed": SWORD_SPEED} if slot == WEAPON else {}), **more,
    }
    for file in ("equipmentAttribute.plist", "equipmentAttribute_dl.plist"):
        table(file, {goods_id: row})
    return goods_id


def fixed_piece(number, slot, level, rare, adjective):
    noun, _, base = SLOTS[slot]
    share = SWORD_SPEED if slot == WEAPON else 1
    values = {key: round(share * typical("base_" + key.replace("defence", "def"), level)) for key in base}
    price = round(typical("price", level)) * rare
    return piece(10000 * slot + number, slot, rare, f"{adjective} {noun}", base=values, level=level, price=price,
                 sellprice=price // 10)


def scaled_id(slot, number):
    return 200000 + 10000 * slot + number


def suit(suit_id, name, slots, bonuses):
    shared = {"suit": suit_id, "suit_num": len(slots), "suit_des": said(f"{name} Set"),
              "suitim": {f"im{tier}": bonus for tier, bonus in enumerate(bonuses, 1)}}
    return [piece(scaled_id(slot, 100 + suit_id), slot, SUIT, f"{name} {SLOTS[slot][0]}", **shared) for slot in slots]


# 10000 and 30000 are what a new hero wears.
FIXED = [fixed_piece(number, slot, *grade) for slot in SLOTS for number, grade in enumerate([
    (1, COMMON, "Worn"), (1, MAGIC, "Scout's"), (3, MAGIC, "Soldier's"), (3, GOLDEN, "Captain's"),
    (6, MAGIC, "Knight's"), (6, GOLDEN, "Baron's"), (9, DARK_GOLDEN, "Champion's"), (12, DARK_GOLDEN, "King's")])]

BY_RARITY = {
    COMMON: [piece(scaled_id(slot, 1), slot, COMMON) for slot in SLOTS],
    MAGIC: [piece(scaled_id(slot, 2), slot, MAGIC) for slot in SLOTS] + [
        piece(210012, WEAPON, MAGIC, "Quick Dagger", "🔪", speed=0.6),
        piece(210022, WEAPON, MAGIC, "Heavy Axe", "🪓", speed=1.1, type=2)],
    GOLDEN: [piece(scaled_id(slot, 5), slot, GOLDEN) for slot in SLOTS] + [
        piece(210015, WEAPON, GOLDEN, "Thief's Dagger", "🔪", speed=0.6, add={"add1": "crit"})],
    DARK_GOLDEN: [piece(scaled_id(slot, 6), slot, DARK_GOLDEN, sp_skill=SPECIALS.get(slot, "0")) for slot in SLOTS] + [
        piece(210016, WEAPON, DARK_GOLDEN, "Night Fang", "🔪", speed=0.6, sp_skill=suits.AMBUSH),
        piece(210026, WEAPON, DARK_GOLDEN, "Glacier Axe", "🪓", speed=1.1, type=2, sp_skill=suits.FROSTBITE,
              add={"add1": "atk_water"})],
    SUIT: suit(1, "Warden's", (WEAPON, HELM, ARMOR, LEG, SHOES), suits.WARDEN_BONUSES)
          + suit(2, "Ember", (WEAPON, ARMOR, GLOVES), suits.EMBER_BONUSES)
          + suit(3, "Seeker's", (NECKLACE, RING), suits.SEEKER_BONUSES),
}

UNIDENTIFIED = [
    piece(goods_id, HELM, rare, name, emoji, type=UNIDENTIFIED_TYPE, des1=said("The smith can tell what this once was."))
    for goods_id, rare, name, emoji in ((220003, GOLDEN, "Rusted Relic", "❔"), (220004, DARK_GOLDEN, "Sealed Relic", "❓"))]


def pet_piece(kind, rare, noun, emoji, base):
    goods_id = 120000 + 10 * kind + rare
    table("petEquipment.plist", {goods_id: {
        "name": said(f"{GRADES[rare][0]} {noun}"), "des1": said("Sized for a pet."), "rare": rare, "type": 0,
        "icon": goods_icon("pet_icon_equipment.plist", f"icon_equipment_{goods_id}.png", emoji, rare),
        "skin": "0", "pet_equipment_type": kind, "base": dict.fromkeys(base, 0),
    }})
    return goods_id


FOR_PETS = {rare: [pet_piece(kind, rare, *look) for kind, look in enumerate([
    ("Claws", "🐾", ATTACK), ("Collar", "🎀", ("hp",)), ("Shell", "🐚", ("defence",))], 1)]
    for rare in (MAGIC, GOLDEN, DARK_GOLDEN)}

# What smelting gives: ordinary and fine repair material.
table("decompose.plist", {rare: {level: [(rare - 1) * (2 + level), rare - GOLDEN] for level in LEVELS}
                          for rare in (GOLDEN, DARK_GOLDEN, SUIT)})
