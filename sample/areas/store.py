"""The real-money store: its price levels and its gift packs.

Money packs carry the id of the product that buys them. The daily and advertising packs cover every reference floor,
so that each draw finds some; the first-purchase, cumulative and time-limited rows are never drawn.
"""

from areas.items import HEALING, MANA, MINERS_PICK, WINGS
from kit import *

GOLD, DIAMONDS = 93001, 93002
DAILY, WEEKLY, TIME_LIMITED, PREFERENTIAL, ADVERTISING, FIRST_PURCHASE, CUMULATIVE = 1, 2, 3, 4, 5, 6, 11
NO_PRICE, IN_DIAMONDS, IN_MONEY, BY_ADVERT, FREE, IN_COUPONS = range(6)
ALL_FLOORS = (1, 400)

# Entry k is price level k; 198 and 29.99 are the level that no other price takes.
table("priceLevel.plist", {"CNY": ["0", "6", "18", "30", "68", "198", "128", "328", "648"],
                           "USD": ["0", "0.99", "2.99", "4.99", "9.99", "29.99", "19.99", "49.99", "99.99"]})

PACKS = {
    # id: kind, price type, price, former price, limit, tag, weight, name, description, icon, goods
    102001: (DAILY, IN_MONEY, 1, 0, 1, 1, 30, "Starter Satchel", "A little of everything for the road.",
             "ui_iapshop_pack_satchel", {GOLD: 2000, HEALING[0]: 3}),
    102002: (DAILY, IN_MONEY, 2, 3, 1, 1, 20, "Delver's Crate", "Picks and wings for a deep descent.",
             "ui_iapshop_pack_crate", {MINERS_PICK: 5, WINGS: 2, DIAMONDS: 60}),
    102003: (DAILY, IN_MONEY, 3, 0, 2, 2, 10, "Treasure Chest", "Diamonds and potions by the armful.",
             "ui_iapshop_pack_chest", {DIAMONDS: 300, HEALING[1]: 5, MANA[1]: 5}),
    3001: (DAILY, IN_DIAMONDS, 50, 80, 3, 1, 30, "Potion Bundle", "Healing and mana for a long floor.",
           "ui_iapshop_pack_potions", {HEALING[0]: 5, MANA[0]: 5}),
    3002: (DAILY, IN_COUPONS, 30, 0, 2, 2, 20, "Miner's Kit", "Five picks for stubborn walls.",
           "ui_iapshop_pack_picks", {MINERS_PICK: 5}),
    3003: (DAILY, FREE, 0, 0, 1, 3, 25, "Daily Gift", "Free once a day.", "ui_iapshop_pack_gift", {GOLD: 300}),
    5001: (ADVERTISING, BY_ADVERT, 0, 0, 2, 3, 10, "Sponsor's Purse", "Watch a video for a purse of gold.",
           "ui_iapshop_pack_purse", {GOLD: 500}),
    104006: (ADVERTISING, IN_MONEY, 1, 0, 1, 4, 10, "Wanderer's Bag", "Wings to come home safe.",
             "ui_iapshop_pack_bag", {WINGS: 3, GOLD: 1000}),
    104007: (ADVERTISING, IN_MONEY, 3, 4, 1, 5, 10, "Noble's Coffer", "A coffer fit for a lord of the deep.",
             "ui_iapshop_pack_coffer", {DIAMONDS: 330, GOLD: 5000}),
    104050: (PREFERENTIAL, IN_MONEY, 4, 0, 1, 4, 0, "Founder's Hoard", "Sold once to each hero.",
             "ui_iapshop_pack_hoard", {DIAMONDS: 680, MINERS_PICK: 10}),
    3101: (TIME_LIMITED, IN_DIAMONDS, 120, 200, 1, 5, 10, "Moonlit Offer", "Gone when the moon sets.",
           "ui_iapshop_pack_moon", {DIAMONDS: 100, HEALING[2]: 3}),
    6001: (FIRST_PURCHASE, NO_PRICE, 0, 0, 1, 1, 0, "First Purchase Gift", "Thanks for your first purchase!",
           "ui_iapshop_pack_first", {DIAMONDS: 200, HEALING[1]: 5, MANA[1]: 5, MINERS_PICK: 3, WINGS: 2}),
    11001: (CUMULATIVE, NO_PRICE, 0, 0, 1, 1, 0, "Loyalty Gift", "For all your support so far.",
            "ui_iapshop_pack_loyalty", {DIAMONDS: 500, GOLD: 10000, MINERS_PICK: 5}),
}

NAME_TEXTS, DESCRIPTION_TEXTS = 2_710_000, 2_720_000
for number, (pack, (kind, price_type, price, former, limit, tag, weight, name, words, icon, goods)) in enumerate(
        PACKS.items()):
    texts({NAME_TEXTS + number: name, DESCRIPTION_TEXTS + number: words})
    table("giftPackList.plist", {str(pack): {
        "pack_type": kind, "price_type": price_type, "price": price, "original_price": former, "limit_num": limit,
        "min": ALL_FLOORS[0], "max": ALL_FLOORS[1], "hide": 0, "weight": weight, "tag_type": tag,
        "name": str(NAME_TEXTS + number), "des": str(DESCRIPTION_TEXTS + number), "icon": icon,
        "item": list(goods), "num": list(goods.values()), "petid": 0}})
