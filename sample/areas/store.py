"""The real-money store: its price levels and its gift packs.

Money packs carry the id of the product that buys them. The daily and advertising packs cover every reference floor,
so that each draw finds some; the first-purchase, cumulative and time-limited rows are never drawn.
"""

from areas.items import HEALING, MANA, MINERS_PICK, WINGS
from kit import *
from PIL import Image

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
for number, (pack, (kind, price_type, price, former, limit, tag, weight, name, words, icon_name, goods)) in enumerate(
        PACKS.items()):
    texts({NAME_TEXTS + number: name, DESCRIPTION_TEXTS + number: words})
    table("giftPackList.plist", {str(pack): {
        "pack_type": kind, "price_type": price_type, "price": price, "original_price": former, "limit_num": limit,
        "min": ALL_FLOORS[0], "max": ALL_FLOORS[1], "hide": 0, "weight": weight, "tag_type": tag,
        "name": str(NAME_TEXTS + number), "des": str(DESCRIPTION_TEXTS + number), "icon": icon_name,
        "item": list(goods), "num": list(goods.values()), "petid": 0}})



@style
def tab_ring(width, tone):
    """The chosen tab's ring, which lies over the tab's caption and so fades out above it, 22 below the middle."""
    image = ring(width, width, tone, 4).image().copy()
    clear_from, faded_over = width // 2 + 20, 12
    fade = Image.new("L", (1, width))
    fade.putdata([255 if y < clear_from - faded_over else max(0, 255 * (clear_from - y) // faded_over)
                  for y in range(width)])
    image.putalpha(Image.composite(image.getchannel("A"), Image.new("L", image.size), fade.resize(image.size)))
    return image


# The store screen, its tabs and its cards.
sheet("camp_general_iapshop.plist", {
    "ui_iapshop_banner_4.png": plate(600, 90, "ink").add(icon("🎟️", 40), x=-172).add(icon("💎", 40), x=28),
    "ui_iapshop_btn_reel.png": disc(96, 96, "blue", "🎟️"),
    "ui_iapshop_btn_gift.png": disc(96, 96, "red", "🎁"),
    "ui_iapshop_btn_diamond.png": disc(96, 96, "teal", "💎"),
    "ui_iapshop_bright.png": tab_ring(104, "gold"),
    "ui_iapshop_article_01.png": banner(210, 40, "blood"),
    "ui_iapshop_article_02.png": banner(190, 44, "blood"),
    "ui_iapshop_paper_2.png": panel(490, 282, "parchment"),
    "ui_iapshop_paper_3.png": panel(250, 230, "parchment", rim="wood"),
    "ui_iapshop_role.png": icon("🧙", 120),
    "ui_iapshop_red.png": fill(60, 3, "red"),
    "ui_iapshop_categorize_01.png": banner(500, 80, "blood"),
    "ui_iapshop_categorize_02.png": banner(500, 72, "wood"),
    "ui_icon_giftbag_01.png": icon("🎁", 40), "ui_icon_giftbag_02.png": icon("🛍️", 40),
    "ui_icon_tv_01.png": icon("📺", 36),
    # The tier and crystal pictures are low enough to stay clear of the bonus ribbon under them.
    **{f"ui_iapshop_icon_reel{tier:02}.png": icon("🎟️" * min(1 + tier // 3, 3), 110, 60) for tier in range(1, 9)},
})
sheet("general_ui_symbol", {"symbol_gaming_diamond.png": icon("💎", 30)})
# Pack pictures stay below a card's purchases-left line and above its price.
sheet("camp_general_iapshop", {f"{name}.png": icon(mark, 80) for name, mark in {
    "ui_iapshop_pack_satchel": "👝", "ui_iapshop_pack_crate": "📦", "ui_iapshop_pack_chest": "🧰",
    "ui_iapshop_pack_potions": "🧪", "ui_iapshop_pack_picks": "⛏️", "ui_iapshop_pack_gift": "🎁",
    "ui_iapshop_pack_purse": "💰", "ui_iapshop_pack_bag": "🎒", "ui_iapshop_pack_coffer": "👑",
    "ui_iapshop_pack_hoard": "🏺", "ui_iapshop_pack_moon": "🌙", "ui_iapshop_pack_first": "🌟",
    "ui_iapshop_pack_loyalty": "🏅"}.items()})
crystals = skeleton("fx_crystal", atlas="fx_crystal_iapshop").slot(
    "fx-crystal-crystal", {f"fx-crystal-crystal-{n}": icon("💎" * min(n, 3), 150, 70) for n in range(1, 7)},
    shown="fx-crystal-crystal-1").clip("idle", 1.2, pulse(on="fx-crystal-crystal"))
skeleton("effect_store_01", glow(120, 60, "gold", "✨")).clip("idle", 1.2, pulse)

# The cards write an amount straight before its unit ("%d%s"), so the units start with a blank.
texts({212072: " Coupons", 212073: "Packs", 212063: " Diamonds", 521192: "Coupon Store", 521194: "Gift Packs",
       521193: "Diamond Exchange", 513051: "Bonus", 260008: "Sold out", 260009: "Free", 260010: "Ends in",
       260011: "Specials", 260012: "Daily packs", 260013: "Weekly packs", 260014: "Sponsored",
       260016: "Yours after your first purchase", 260017: "Limited offers", 513066: "This gift cannot be claimed yet.",
       521072: "Coupons are kept on the server for your account. Purchases that did not finish can be restored "
               "from the town.",
       700083: "Some purchases did not finish. Restore them now?", 700122: "Packs are sold only in the town.",
       700126: "Your bag may be too full for this pack. Buy it anyway?"})
# Sheets that the store loads with the others but draws nothing from in the sample.
sheet("ui_fund.plist", {})
sheet("ui_fund_image.plist", {})
