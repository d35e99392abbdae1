"""How events are written down: an event has options, an option has weighted results, and a result has effects."""

from itertools import count

from kit import *

# How the dialogue takes a result, and how its leave button reads afterwards.
CLOSE, TELL, GO_ON, SHAKE, CLOSE_AND_REACT, REACT, CARD_PAIRS, PRIZE_WHEEL, PUZZLE = range(9)
LEAVE, CONTINUE, FIGHT = 1, 2, 3

# What an option needs.
HAS_ITEM, HAS_GOLD, HAS_HP, HAS_MP, IF_SET, UNLESS_SET, HAS_SKILL = 1, 3, 4, 5, 9, 10, 11

# Effects, each given as (kind, value).
SWITCH, BECOME_CHEST, BECOME_NPC, ATTACK = 13, 14, 15, 20
SUPPLY, GEAR, GOLD_PRIZE, USE_UP, GOLD, COMIC, PET, PET_BOOKS = 31, 33, 34, 35, 36, 37, 38, 39
BUFF, HP, MP, HP_PERCENT, MP_PERCENT, DRAWN_BUFF = 41, 43, 44, 45, 46, 47
ADVANCE_CHAIN, CONDITION, SET, CLEAR, LEAVE_EVENT, END_CHAIN = 51, 52, 53, 54, 55, 57
CHEST_NEARBY, MONSTER_NEARBY, NPC_NEARBY, REVEAL = 61, 62, 63, 65
VANISH, END_TOWN_EVENT, RESTORE, OFFER_RETURN = (11, 0), (12, 0), (58, 0), (59, 0)

# Where a creation row is drawn.
FLOOR, TOWN, TOWN_CHAIN, POND, POND_CHAIN, FLOOR_CHAIN = 1, 3, 4, 5, 6, 8

_results, _trends = count(4000001), count(7000001)


def result(words, *effects, refresh=TELL, button=LEAVE):
    """Without words it closes the dialogue."""
    number = next(_results)
    texts({number: words or "..."})
    table("tolmPlotResult.plist", {number: {
        "refresh_type": CLOSE if refresh == TELL and not words else refresh, "description": str(number),
        "button_type": button, "result_type_list": [kind for kind, _ in effects],
        "result_value_list": [value for _, value in effects]}})
    return number


def option(words, results, needs=(0, 0)):
    """`results` is a result, an event to go on with, or a mapping from those to weights."""
    number = next(_trends)
    weights = results if isinstance(results, dict) else {results: 1}
    texts({number: words})
    table("tolmPlotTrend.plist", {number: {"description": str(number), "trigger": needs[0], "trigger_value": needs[1],
                                           "probability_list": list(weights.values()), "result_list": list(weights)}})
    return number


def figure(name, art):
    """The skeleton that stands for an event on a floor."""
    npc = skeleton(f"event_npc_{name}").slot("ground", shadow(72, 24)).slot("halo", glow(110, 110, "gold").fade(0.35), y=34)
    npc.slot("body", icon(art, 68), y=34).clip(["event_idle1", "idle1"], 1.8, bob(3), pulse(1.12, "halo"))
    npc.clip("event_trigger", 0.6, hop(12), sway(10))
    return f"event_npc_{name}"


def event(number, looks, words, *options):
    """Events of the town have no looks."""
    texts({number: words})
    on_floor = {"object": looks, "mini_obj": "ui_icon_minimap_event"} if looks else {}
    table("tolmEvent.plist", {number: {"description": str(number), "option_list": list(options), **on_floor}})
    return number


def offer(row, place, events, floors=(1, 100), weight=10, level=1, condition=0, chain=0, room=0):
    """A chain's later rows have the place 0: only their chain leads to them."""
    table("tolmEventCreate.plist", {row: {
        "floor": list(floors), "needLevel": level, "difficulty": 0b1111, "event_type": place, "condition": condition,
        "weight": weight, "event_list": events, "room_num": room, "chain_tag": chain}})


def amounts(award, low, high):
    """An award of gold or pet books that grows by its first size with every ten floors and every difficulty."""
    table("goldPrize.plist", {100 * award + step: {"coin_main": low * step, "coin_max": high * step} for step in range(1, 14)})
    table("tolmEventAwardIndex.plist", {award: {
        f"award{difficulty}": [str(100 * award + difficulty + band) for band in range(10)] for difficulty in range(1, 5)}})
    return award


SUPPLIES, PLAIN_GEAR, GOOD_GEAR, BEST_GEAR = 1, 2, 3, 4
FEW_COINS, PURSE, FEW_BOOKS = amounts(11, 15, 30), amounts(12, 60, 120), amounts(13, 1, 2)
WALK_ON = option("Walk on", result(None))
