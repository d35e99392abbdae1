"""The monster cards: the cards and their bonuses, the card book, the casting slots, the mosaic with its decks, and
the card screens."""

from areas.buffs import CARD, hero_buff
from areas.monsters import KINDS
from kit import *

# Cards by id: the monster that drops it, its kind (1 ordinary, 2 special), its quality, and its bonuses as
# (target code, value at level 1, gain a level). Card ids must not be monster ids: the drop table holds both.
CARDS = {
    11: (1001, 1, 2, [(51, 2, 1)]),
    12: (1002, 1, 2, [(55, 1, 1)]),
    13: (1003, 1, 3, [(32, 5, 2), (33, 1, 1)]),
    14: (1004, 1, 3, [(53, 3, 1)]),
    15: (1005, 1, 4, [(52, 3, 1), (71, 2, 1)]),
    16: (1006, 1, 4, [(71, 3, 2)]),
    17: (1007, 1, 5, [(51, 3, 1), (54, 1, 1), (31, 5, 2)]),
    18: (5001, 2, 3, [(52, 5, 2)]),
    19: (5002, 2, 4, [(51, 5, 2), (53, 3, 1)]),
    20: (5003, 2, 4, [(54, 3, 1)]),
    21: (5004, 2, 5, [(71, 6, 2), (52, 4, 1)]),
    22: (5005, 2, 5, [(51, 6, 2), (55, 3, 1), (33, 2, 1)]),
}
LEVELS = range(1, 21)
NAMES = {51: "Attack", 52: "Defence", 53: "Magic", 54: "Critical", 55: "Dodge", 71: "Max HP", 31: "Experience",
         32: "Gold found", 33: "Luck"}
NAME_TEXTS, CARD_NAMES, DECK_TEXTS = 5610000, 5620000, 5630000
texts({NAME_TEXTS + code: name for code, name in NAMES.items()})


def card_buff(code):
    """One buff for each kind of bonus: cards that give the same kind add up in it."""
    return hero_buff(5960000 + code, {code: 0}, source=CARD, target_des=[str(NAME_TEXTS + code)])


# A card's name plate holds about 140 points of lettering on one line; longer monster names are shortened on the card.
SHORT_NAMES = {19: "The Worm", 21: "Pit Lord"}

for card, (monster, kind, quality, bonuses) in CARDS.items():
    texts({CARD_NAMES + card: SHORT_NAMES.get(card, KINDS[monster].title)})
    sheet("monstercard_ui.plist", {f"ui_card_monster_{monster}.png": icon(KINDS[monster].mark, 104)})
    table("monsterCardBasis.plist", {card: {
        "quality": quality, "type": kind, "name": str(CARD_NAMES + card), "resource": f"ui_card_monster_{monster}.png",
        "attribute": ";".join(str(card_buff(code)) for code, _, _ in bonuses),
        "attributedes": ";".join(str(NAME_TEXTS + code) for code, _, _ in bonuses)}})
    table("monsterCardAttribute.plist", {card: {"value": [
        ";".join(str(first + gain * (level - 1)) for _, first, gain in bonuses) for level in LEVELS]}})
    # Bosses always leave their card in the normal mode; elites now and then.
    normal, dream = (10000, 5000) if kind == 2 else (3000, 2000)
    table("monsterCardDrop.plist", {monster: {"cardId": card}, card: {"generalDropRate": normal, "dreamlandDropRate": dream}})

# Decks: their cards, their buffs, their name and description.
DECKS = {
    1: ((11, 12, 13), {51: 5}, "Vermin", "Mouse, bat and thief: attack +5%."),
    2: ((14, 15, 16, 17), {52: 5, 71: 5}, "Cave Dwellers", "Four of the deep caves: defence and max HP +5%."),
    3: ((18, 19, 20, 21, 22), {51: 10, 52: 10}, "Lords Below", "Every lord of the first world: attack and defence +10%."),
    4: ((11, 18, 19), {33: 3}, "Small and Great", "A mouse among idols and worms: luck +3."),
}
for deck, (cards, bonuses, name, description) in DECKS.items():
    buffs = [hero_buff(5970000 + 10 * deck + position, {code: value}, source=CARD)
             for position, (code, value) in enumerate(bonuses.items())]
    texts({DECK_TEXTS + 2 * deck: name, DECK_TEXTS + 2 * deck + 1: description})
    table("monsterCardDeck.plist", {deck: {"cardID": ";".join(map(str, cards)), "buffID": ";".join(map(str, buffs)),
                                           "name": str(DECK_TEXTS + 2 * deck), "des": str(DECK_TEXTS + 2 * deck + 1)}})

# The card book: ten refines of each kind a day; a level opens casting slots and mosaic slots.
table("monsterCardRefine.plist", {n: {"goldconsume": 100 * n, "goldexp": 10, "diamondconsume": 5 * n, "diamondexp": 30}
                                  for n in range(1, 11)})
CASTING_SLOTS = {level: 1 if level <= 2 else 2 if level <= 5 else 3 if level <= 9 else 4 if level <= 14 else 5
                 for level in LEVELS}
table("monsterCardBook.plist", {level: {"exp": 30 + 20 * (level - 1), "castingBar": CASTING_SLOTS[level]}
                                for level in LEVELS})
MOSAIC_LEVELS = [1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20]
table("monsterCardMosaic.plist", {slot: {"bookmark": (slot - 1) // 5 + 1, "cardbookLevel": level,
                                         "type": 2 if (slot - 1) % 5 >= 3 else 1}
                                  for slot, level in enumerate(MOSAIC_LEVELS, 1)})
# A level's price in gold and its minutes, by quality 2 to 5.
table("monsterCardConsume.plist", {level: {"consume": [100 * level * q for q in (2, 3, 4, 5)],
                                           "time": [5 * level * q for q in (1, 2, 3, 4)]} for level in range(1, 20)})
table("generalConfig.plist", {"monstercardEraseCD": 2})

texts({
    512009: "Your cards",
    560001: "Card Book",
    560003: "Complete decks",
    560004: "Decks of three",
    560005: "Decks of four",
    560006: "Decks of five",
    560007: "Lv.%s",
    560008: "Mosaic",
    560009: "Decks",
    560010: "Bonuses",
    560011: "Choose a card",
    560012: "Opens at card book level %d",
    560013: "This slot is busy casting; its card cannot be changed now.",
    560014: "Tap the slot to put in a card.",
    560015: "Casting",
    560016: "Raise the card book first",
    560017: "Time left",
    560018: "Finish the casting now for %d diamonds?",
    560019: "The casting is not finished yet.",
    560020: "Casting slots",
    560021: "A new monster card!",
    560022: "You will find it among your cards at the smithy.",
    560023: "Refine the book to open more slots.",
    560024: "Next level",
    560025: "Card book level %d",
    560026: "Casting slots +%d",
    560027: "Mosaic slots +%d",
    560033: "XP +%d",
    560034: "XP +%d",
})

# The card faces.
FRAME_TONES = ("bronze", "silver", "gold", "orange")
sheet("card_ui.plist", {f"ui_card_frame_ordinary_0{n}.png": frame(140, 190, tone, 6) for n, tone in enumerate(FRAME_TONES, 1)})
sheet("card_ui.plist", {f"ui_card_frame_elite_0{n}.png": frame(140, 190, tone, 8).add(icon("👑", 22), y=86)
                        for n, tone in enumerate(FRAME_TONES, 1)})
sheet("card_ui.plist", {
    "ui_card_cardback_01.png": panel(136, 186, "stone", rim="stone"),
    "ui_card_cardback_02.png": panel(136, 186, "purple", rim="purple"),
    "ui_card_cardname_01.png": plate(136, 34, "ink"),
    "ui_card_cardname_02.png": plate(136, 34, "blood"),
    "ui_card_grade_01.png": disc(36, 36, "blood"),
    "ui_card_title_activation.png": banner(170, 30, "green", "Completes a deck"),
    "ui_card_btn_arrow.png": arrow(40, 24, "green"),
})

# The root screen and its tabs.
sheet("card_ui.plist", {
    "ui_card_bg_0.png": backdrop(640, 1136, "night", "🃏", indoors=True),
    "ui_card_bg_up.png": plate(640, 68, "leather"),
    "ui_card_currencybar.png": plate(200, 44, "ink"),
    "ui_card_decoration.png": banner(150, 56, "blood", "🃏 Cards"),
    "ui_card_bg_down.png": plate(640, 130, "leather"),
    "ui_card_bg_01.png": panel(620, 960, "parchment"),
})
sheet("card_btn_ui.plist", {
    f"ui_card_btn_{tab}{look}.png": button(150, 80, tone, f"{mark} {words}")
    for tab, mark, words in (("card", "🃏", "Cards"), ("mosaic", "🧩", "Mosaic"), ("casting", "⚒️", "Casting"))
    for look, tone in (("", "wood"), ("_selected", "gold"))})
sheet("camp_general_iapshop.plist", {"ui_iapshop_btn_close1.png": disc(70, 70, "blood", "✖️")})
sheet("game_general_bag.plist", {"ui_btn_equipment_pagelock_1.png": button(54, 54, "gold", "🔒")})

# The card list.
sheet("card_ui.plist", {
    "ui_card_label_card_normal.png": button(145, 50, "wood", "Cards"),
    "ui_card_label_card.png": button(145, 50, "gold", "Cards"),
    "ui_card_label_deck_normal.png": button(145, 50, "wood", "Decks"),
    "ui_card_label_deck.png": button(145, 50, "gold", "Decks"),
    "ui_card_paper.png": panel(238, 300, "sand"),
    "ui_card_line.png": plate(480, 40, "sand"),
    "ui_card_title.png": plate(520, 44, "sand"),
    "ui_card_bg_02.png": panel(530, 220, "parchment"),
})

# The casting tab and the card book.
sheet("card_ui.plist", {
    "ui_card_title_02.png": plate(300, 50, "ink"),
    "ui_card_line_02.png": frame(600, 500, "bronze", 4),
    "ui_card_titlebg.png": plate(300, 24, "ink"),
    "ui_card_btn_refine.png": disc(96, 96, "gold", "📖"),
    "ui_card_listbg.png": panel(498, 146, "parchment"),
    "ui_card_listbg_02.png": plate(140, 62, "sand"),
    "ui_card_cardslot_01.png": cell(90, 114, "stone"),
    "ui_card_cardslot_02.png": cell(90, 114, "purple"),
    "ui_card_cardslot_03.png": frame(90, 114, "gold", 3),
    "ui_card_btn_jia.png": disc(40, 40, "green", "➕"),
    "ui_card_title_03.png": plate(180, 30, "sand"),
    "ui_card_btn_1_casting.png": button(120, 50, "green", "Cast"),
    "ui_card_btn_1_complete.png": button(120, 50, "blue", "Hurry"),
    "ui_card_btn_1_upgrade.png": button(120, 50, "gold", "Collect"),
    "ui_card_bg_05.png": panel(520, 560, "parchment"),
    "ui_card_book_02.png": icon("📖", 200),
    "ui_card_splitline_03.png": bar(380, 20, "ink"),
    "ui_card_splitline_05.png": bar(376, 14, "green"),
    # The next level's heading stands in its gap.
    "ui_card_line_03.png": blank(440, 20).add(fill(150, 2, "bronze"), x=-145).add(fill(150, 2, "bronze"), x=145),
    "ui_card_title_05.png": plate(110, 34, "sand"),
    "ui_card_btn_1_refine_02.png": button(160, 56, "gold").add(icon("🪙", 30), x=52),
    "ui_card_btn_1_refine_01.png": button(160, 56, "blue").add(icon("💎", 30), x=52),
    "ui_card_bg_03.png": panel(578, 720, "parchment"),
})
skeleton("mostercard_bookclose", icon("📕", 150)).clip("idle", 1.6, bob)
skeleton("mostercard_bookopen", icon("📖", 150)).clip("idle", 1.6, bob)
effect("mostercard_jinglian_levelup", glow(300, 80, "green", "✨"), {"trigger_1": 0.6, "trigger_2": 0.9})
effect("mostercard_jinglian_booklight", glow(240, 240, "yellow"), "trigger", 0.8)
