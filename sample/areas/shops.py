"""The shops' stocks and screens."""

from areas import equipment, items
from areas.floors import MERCHANT
from kit import *

texts({
    521016: "Ready",
    521056: "Potion Counter",
    521057: "Camp Shop",
    521059: "Merchant",
    521066: "Free",
    521067: "The shelves are bare. Come back later!",
    521087: "Dream Shop",
    700007: "Sell all common and magic equipment that is neither worn nor locked?",
    700029: "Spend %d diamonds on new wares?",
    700103: "You do not have enough dream crystals.",
    700192: "Golden and plain goods of one kind do not stack, so these need a free slot.",
})

# Stocks

MAGIC, GOLDEN, DARK_GOLDEN, SUIT = (equipment.BY_RARITY[rare] for rare in range(equipment.MAGIC, equipment.SUIT + 1))


def merchant(file, *wares):
    """A ware without a diamond price costs its own price in gold."""
    table(file, {MERCHANT: {number: {"itemId": goods, "num": count, "gems": gems}
                            for number, (goods, count, gems) in enumerate(wares, 1)}})


POTIONS = [(goods, count, 0) for kind in (items.HEALING, items.MANA) for goods, count in zip(kind, (10, 5, 5))]
TOOLS = [(items.ELIXIR, 5, 15), (items.MINERS_PICK, 3, 0), (items.SEERS_MAP, 2, 0)]
merchant("shopintolm.plist", (GOLDEN[0], 1, 80), (items.WINGS, 2, 0), *POTIONS, *TOOLS)
merchant("shopintolm_dl.plist", (MAGIC[0], 1, 0), *POTIONS, *TOOLS)


def camp_bracket(depth):
    """Zone 1 has supplies and zone 2 magic equipment, for gold; zone 3 has rare equipment, for diamonds."""
    tier = min(depth // 3, 2)
    supplies = {items.HEALING[tier]: 25 * (tier + 1) ** 2, items.MANA[tier]: 25 * (tier + 1) ** 2, items.MINERS_PICK: 100,
                items.WINGS: 400}
    deep = [(potion, 5 * floor) for floor, potion in items.DEEP_HEALING.items() if floor <= 10 * depth]
    supplies.update(deep[-1:])
    rare = dict.fromkeys(GOLDEN, 80) | (dict.fromkeys(DARK_GOLDEN, 240) if depth >= 3 else {})
    return ({goods: {"zone": 1, "coins": coins, "gems": 0} for goods, coins in supplies.items()}
            | {goods: {"zone": 2, "coins": 240 + 180 * depth, "gems": 0} for goods in MAGIC}
            | {goods: {"zone": 3, "coins": 0, "gems": gems + 5 * depth} for goods, gems in rare.items()})


for difficulty in range(1, 5):
    table(f"secretshop_{difficulty}.plist", {bracket: camp_bracket(10 * (difficulty - 1) + bracket) for bracket in range(10)})


def point_stage(stage):
    treasures = DARK_GOLDEN + SUIT
    supplies = (items.ELIXIR, items.BLESSING_STONE, items.REMODEL_PROP, items.WINGS)
    return {treasures[stage - 1]: {"point": 80 + 20 * stage}, supplies[(stage - 1) % len(supplies)]: {"point": 30}}


for file in ("pointShop_dl.plist", "pointShop_el.plist"):
    table(file, {stage: point_stage(stage) for stage in range(1, 17)})

# Screens


def counter(tone, sign_width, shelf):
    """Only the lower 311 of the 448 are in view."""
    return (panel(640, 448, tone).add(panel(580, 130, "parchment"), y=-104).add(shelf, y=-146)
            .add(banner(sign_width, 58), y=11))


sheet("ui_function_tolmshop", {
    "ui_tolmshop_banner.png": counter("wood", 206, panel(580, 34, "leather")),
    "ui_tolmshop_banner_cover.png": blank(640, 246).add(panel(30, 140, "leather"), x=-290).add(panel(30, 140, "leather"), x=290),
    "ui_tolmshop_banner_blackcover.png": blank(552, 210).add(fill(552, 124, "black", 0.6), y=-38),
    "ui_tolmshop_arrow.png": arrow(22, 40, towards="left"),
    "ui_btn_equipment_multisell.png": blank(76, 62).add(button(62, 54, "slate", "💰")),
    "ui_btn_equipment_multisellenable.png": blank(76, 62).add(button(62, 54, "slate", "✕")),
    "ui_btn_equipment_sellrubbishl.png": blank(64, 62).add(button(56, 54, "slate", "🧹")),
})
sheet("ui_camp_shop", {
    "ui_shop_banner_potion.png": counter("teal", 300, panel(580, 44, "leather")),
    "ui_shop_banner_sale.png": panel(104, 66, "red").add(caption("of the price", 84, 16, "white"), y=-17),
    "ui_shop_icon_consumed.png": plate(74, 22, "moss", "In effect"),
    "ui_tolmshop_icon_soldout.png": plate(76, 26, "blood", "Sold out").turn(-15),
})
sheet("ui_camp_shop_btn", {
    "ui_shop_btn_drink.png": button(112, 62, "green", "Drink"),
    "ui_shop_btn_drink_disable.png": button(112, 62, "green", "Drink").grey(),
    "ui_shop_btn_free.png": disc(62, 62, "green", "🎬"),
})
sheet("ui_tips", {
    "ui_tips_slide_line.png": bar(400, 16, "bronze"),
    "ui_tips_slide_block.png": disc(26, 26, "gold"),
    "ui_tips_slide_info.png": plate(72, 44, "leather"),
})

# The refresh button hangs from its origin, which lies above the window.
CRYSTAL = "ui-tolmshop-btn-refresh-crystal-"
refresh = skeleton("fx_refresh", button(96, 62, "sand").add(icon("🔄", 24), y=13), y=-122).box("toucharea", 100, 70, y=-122)
refresh.slot("price_ground", plate(84, 22, "leather"), y=-14, parent="body")
refresh.slot("clock_ground", plate(112, 24, "ink"), y=-167)
refresh.slot("ui_tolmshop_btn_refresh_crystal", {CRYSTAL + "0": icon("💎", 18), CRYSTAL + "1": blank(2)}, x=-25, y=-14,
             parent="body", shown=CRYSTAL + "0")
refresh.slot("number", x=10, y=-14, parent="body").slot("number2", y=-14, parent="body")
refresh.clip("normal", 2.4, sway(1), show("price_ground"), show("clock_ground"))
refresh.clip("refresh", 0.9, pulse(1.06), hide("price_ground"), hide("clock_ground"))
refresh.clip("trigger", 0.2, pulse(0.9))
