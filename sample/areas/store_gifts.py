"""The store's gifts beside the store screen: the explorer supply, the first-purchase and cumulative gifts, the
purchase overlay and the hint of unfinished purchases.

The supply's rows are milestones of the normal mode's first two difficulties, each paying diamonds and some goods.
"""

from areas.items import HEALING, MANA, MINERS_PICK, WINGS
from kit import *

SUPPLY_TEXTS = 2_740_000
SUPPLY_ROWS = {
    # id: difficulty, floor, diamonds, goods
    1: (1, 5, 50, {HEALING[0]: 3}),
    2: (1, 10, 80, {MANA[0]: 3, MINERS_PICK: 2}),
    3: (1, 20, 120, {WINGS: 2}),
    4: (1, 40, 200, {HEALING[1]: 3, MANA[1]: 3}),
    5: (2, 10, 300, {}),
    6: (2, 30, 500, {HEALING[2]: 5}),
}
texts({SUPPLY_TEXTS: "Reach %s floor %d"})
texts({SUPPLY_TEXTS: "到达%s第%d层"}, language="zh")


def supply_goods(goods):
    entries = {}
    for number, (goods_id, count) in enumerate(goods.items(), start=1):
        entries |= {f"itemID{number}": goods_id, f"value{number}": count}
    return entries


table("explorerSupply.plist", {str(row): {"mode": mode, "layer": floor, "describe": str(SUPPLY_TEXTS),
                                          "diamonds": diamonds, "Item": supply_goods(goods)}
                               for row, (mode, floor, diamonds, goods) in SUPPLY_ROWS.items()})

texts({
    260018: "Offer ends in ",
    260019: "Explorer Supply",
    521181: "This reward has been taken already.",
    521183: "All this for your first purchase!",
    521184: "First Purchase Gift",
    560028: "Spend %s in total",
    560029: "Thank you for staying with us!",
    560030: "Spent:",
    700075: "The store cannot be reached right now. Try again?",
    700076: "This product is not on sale.",
    700077: "The payment could not be confirmed. Try again?",
    700078: "The payment was declined.",
    700079: "The purchase failed.",
    700080: "The payment is still pending; it will be delivered once it clears.",
    700081: "The purchase was cancelled.",
    700082: "Purchase %d",
    700084: "Restoring purchases: %d",
    700085: "Purchases are switched off on this device.",
    700086: "This product has been bought already. If it has not reached you, restore your purchases in the store.",
    700094: "The order could not be verified.",
    700096: "The order has been delivered already.",
    700172: "Your payment has been taken, but the game could not save what it bought. The purchase waits: restore it from the store once the game can save again.",
    1200002: "Your login has expired. Return to the login screen?",
})

# The explorer supply

sheet("ui_fund.plist", {
    # Its top, above the list, holds the offer; taps there count as outside the panel. The list and the strip over
    # its foot stand 58 and 53 in from the left, so the panel is as wide as to leave as much on the right.
    "ui_fund_bg.png": panel(596, 1010, "moss"),
    "ui_fund_figure.png": banner(230, 84, "night").add(icon("🧭", 40), 85, 8),
    "ui_fund_details.png": plate(160, 60, "parchment").add(caption("Milestone rewards", 150, 40, "ink")),
    "ui_fund_btn.png": button(150, 50, "gold"),
    "ui_fund_article.png": plate(471, 104, "parchment"),
})
sheet("ui_fund_image.plist")
# It covers the lower edge of the list.
picture("ui_fund_up.png", bar(490, 10, "bronze"))
# Closed and dim while its milestone is ahead, pulsing once it is reached, open once taken.
skeleton("effect_baoxiang_buji", glow(96, 96, "gold", "🎁")).attach("body", "open", disc(70, 70, "green", "✔")).box(
    "bound", 98, 96).clip("begin", 1.0, keys("color", "body", (0, 0.45), (1, 0.45))).clip(
    "idle", 1.2, pulse(1.12)).clip("end", 1.0, show("body", "open")).clip("trigger", 0.8, shake(8), pop)

# The first-purchase and cumulative-recharge gifts

sheet("camp_general_fristpay.plist", {
    "ui_first_bg.png": panel(554, 593, "blood"),
    "ui_first_gift.png": glow(200, 120, "gold", "🎁"),
    "ui_first_gift_02.png": glow(200, 120, "gold", "🏆"),
    "ui_first_box.png": cell(78, 78, "sand"),
    "ui_first_bg_02.png": plate(300, 30, "ink"),
})
sheet("camp_general_fristpay_btn.plist", {
    "ui_btn_first_receive.png": button(190, 62, "green", "Claim"),
    "ui_btn_first_buy.png": button(190, 62, "gold", "Go to store"),
})
for figure, mark in (("effect_shouchong_juese", "🧝"), ("effect_xuchong_cat", "🐈")):
    skeleton(figure, blank(190, 340).add(plate(170, 78, "parchment"), 23, 132).add(icon(mark, 150), 0, -60),
             y=170).clip("idle", 2.0, bob(4))
effect("effect_shouchong_guangxiao", glow(220, 220, "gold"), "idle", 1.6)

# The purchase overlay and the hint of unfinished purchases

sheet("ui_billhint.plist", {
    "ui_bill_hint.png": disc(70, 70, "orange", "🧾", rim="gold"),
    "ui_bill_hint_count.png": disc(30, 30, "red", rim="white"),
})

# The detail popups of the gift packs, on the store's sheet

texts({700123: "Purchases left: ", 513065: "Claim"})
sheet("camp_general_iapshop.plist", {
    "ui_iapshop_tips_paper.png": panel(550, 560, "parchment"),
    "ui_iapshop_tips_paper1.png": panel(550, 520, "parchment"),
    "ui_iapshop_btn_tips_03.png": button(220, 64, "stone", "Sold out"),
    "ui_iapshop_btn_tips_04.png": button(220, 64, "blue", "▶ Watch"),
    "ui_iapshop_line.png": plate(400, 30, "sand"),  # under the purchases left
    "ui_iapshop_flag.png": banner(380, 70, "blood"),
})
# Laid over the popup's paper, around what it shows.
picture("ui_iapshop_tips_paper2.png", frame(550, 560, "bronze", 6))
effect("effect_store_02", glow(420, 90, "gold"), "idle", 1.6)
effect("effect_store_03", glow(300, 80, "yellow"), "idle", 2.0)

# The store's boards of the first purchase and of the refill: the first shows how the gift is fetched, in town or not.
boards = skeleton("fx_firstcharge")
boards.slot("board", {"fx-firstcharge-board_cn": banner(460, 150, "blood", "First purchase"),
                      "fx-updatecharge-board_cn": banner(460, 150, "blood", "Refill gift")}, shown="fx-firstcharge-board_cn")
boards.slot("text_getintown", {"fx-firstcharge-board-text_cn": caption("Fetch it in town", 300, 40)}, y=-50)
boards.clip("showup_update", 0.8, pop("board")).clip(["idle1", "idle2", "idle3"], 1.6, pulse(1.04, "board"))
