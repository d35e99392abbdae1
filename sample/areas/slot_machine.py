"""The slot machine: its ring of prizes, the weekly reward boxes, the lucky gauge and the coin shop."""

from areas import equipment, items
from areas.common import CURRENCY_EMOJI
from kit import *

HUGE_GOLD_COIN, DIAMONDS, GOLD = 93009, 93002, 93001
# The coins that the jackpot pays and the coin shop takes look as they do in every reward.
COIN = CURRENCY_EMOJI["gold"]

# The ring: the jackpot at the top, then twelve prizes clockwise.
PRIZES = [(HUGE_GOLD_COIN, 1, 3, 1), (GOLD, 500, 140, 0), (items.HEALING[0], 2, 120, 0), (GOLD, 1000, 100, 0),
          (items.MANA[0], 2, 110, 0), (items.SEERS_MAP, 1, 60, 0), (GOLD, 2000, 60, 0), (items.MINERS_PICK, 1, 60, 0),
          (DIAMONDS, 10, 40, 1), (items.ELIXIR, 1, 30, 1), (equipment.BY_RARITY[equipment.MAGIC][0], 1, 40, 0),
          (GOLD, 5000, 25, 0), (equipment.BY_RARITY[equipment.GOLDEN][0], 1, 12, 1)]
table("treasureList.plist", {number: {"itemID": goods, "amount": amount, "rate": rate, "rareMark": rare}
                             for number, (goods, amount, rate, rare) in enumerate(PRIZES, 1)})
table("treasureWeeklyreward.plist", {
    1: {"amount": 10, "Rewards": f"{GOLD},3000"},
    2: {"amount": 30, "Rewards": f"{items.ELIXIR},2;{GOLD},5000"},
    3: {"amount": 60, "Rewards": f"{HUGE_GOLD_COIN},2;{DIAMONDS},50"},
    4: {"amount": 100, "Rewards": f"{HUGE_GOLD_COIN},5;{equipment.BY_RARITY[equipment.GOLDEN][1]},1"},
})
table("treasureShop.plist", {
    1: {"itemID": equipment.BY_RARITY[equipment.GOLDEN][2], "amount": 1, "sellingPrice": 3, "icon": "ui_iapshop_ware_gear.png"},
    2: {"itemID": items.ELIXIR, "amount": 3, "sellingPrice": 2, "icon": "ui_iapshop_ware_elixir.png"},
    10: {"itemID": items.SEERS_MAP, "amount": 2, "sellingPrice": 1, "icon": "ui_iapshop_ware_map.png"},
})
table("generalConfig.plist", {"1TreasureConsumption": -10, "5TreasureConsumption": -45})

texts({513093: "Coin shop", 513094: "Plays this week: %d", 513095: "Lucky: %d", 513096: "230 lucky plays win the jackpot",
       260015: " left", 513097: "You have played ", 513098: " times this week.", 513099: "Play ",
       513100: " more times to open this box.", 513101: "Coin Shop", 700152: "Buy it for %d gold coins?",
       700153: "You do not have enough gold coins."})

sheet("turntable.plist", {
    # The week's plays and time left are written in dark ink on a light strip, 223 below the top.
    "ui_turntable_bg.png": panel(640, 1136, "wood", rim="gold").add(plate(440, 30, "parchment"), y=568 - 223),
    "ui_turntable_bg_02.png": cell(100, 110, "leather"),
    "ui_turntable_bg_03.png": cell(205, 110, "blood"),
    "ui_turntable_selected_02.png": frame(100, 110, "yellow", 6),
    "ui_turntable_selected_03.png": frame(205, 110, "yellow", 6),
    "ui_turntable_gold_02.png": icon(COIN, 60),
    "ui_turntable_btn_rare.png": plate(44, 18, "blood").add(caption("RARE", 38, 15, "white")),
    "ui_turntable_gold.png": bar(120, 150, "gold"),
    "ui_turntable_base.png": plate(215, 300, "ink"),
    "ui_turntable_arrow.png": arrow(30, 24, "yellow"),
    "ui_turntable_arrow_bg.png": arrow(30, 24, "stone"),
})
sheet("turntable_btn.plist", {
    "ui_turntable_buy_01.png": button(240, 90, "green").add(caption("×1", 70, 50, "white"), x=75),
    "ui_turntable_buy_02.png": button(240, 90, "orange").add(caption("×5", 70, 50, "white"), x=75),
})
sheet("general_icon_item.plist", {"icon_9037_reel.png": icon("🎫", 60)})
effect("effect_gold_coin", glow(160, 160, "gold", "🪙"), {"idle": 1.2, "trigger1": 0.4, "trigger2": 1.0})
box = skeleton("effect_gold_baoxiang", icon("🎁", 80))
box.clip("begin", 1.0, bob(2)).clip("idle", 0.6, pulse(1.1)).clip("end", 1.0, hide("body")).clip("trigger", 0.6, shake(8))

# The coin shop
sheet("camp_general_iapshop.plist", {
    "ui_iapshop_paper_1.png": panel(237, 282, "parchment"),
    "ui_iapshop_banner_2.png": backdrop(640, 1136, "wood", indoors=True),
    "ui_iapshop_banner_5.png": panel(600, 1000, "sand", rim="wood"),
    "ui_iapshop_banner_4_1.png": plate(640, 100, "ink").add(icon(COIN, 44), x=-200),
    "ui_iapshop_banner_1.png": plate(640, 60, "wood"),
    "ui_iapshop_banner_3.png": banner(420, 90, "blood"),
    "ui_iapshop_gear1.png": icon("⚙️", 60), "ui_iapshop_gear2.png": icon("⚙️", 44), "ui_iapshop_gear3.png": icon("⚙️", 30),
    "ui_iapshop_btn_return.png": disc(90, 90, "blue", "↩️"),
    "ui_iapshop_ware_gear.png": icon("🛡️", 110), "ui_iapshop_ware_elixir.png": icon("🍯", 110),
    "ui_iapshop_ware_map.png": icon("🗺️", 110),
})
picture("ui_iapshop_gradually.png", veil(524, 60, "sand"))
sheet("camp_general_iapshop_title.plist", {})
