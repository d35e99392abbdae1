"""The costumes, their buffs, and the wardrobe screen where they are tried on, bought and worn."""

from areas.buffs import COSTUME, hero_buff
from kit import *

ARMS, HELMET, ARMOUR = 1, 2, 3
BY_COUPONS, BY_GOODS = 1, 2
FESTIVAL_COAT = 90280  # the voucher item

WARDROBE_ATTACK = hero_buff(5930001, {51: 10}, source=COSTUME)
WARDROBE_LUCK = hero_buff(5930002, {33: 5}, source=COSTUME)
WARDROBE_DODGE = hero_buff(5930003, {55: 5}, source=COSTUME)
WARDROBE_CRITICAL = hero_buff(5930004, {54: 5}, source=COSTUME)

# id: part, rarity, name, skin, tone of the look, icon, unlock, price, buff, goods that unlock it
COSTUMES = {
    1101: (ARMS, 3, "Rusty Cleaver", "weapon-1101", "stone", "🗡️", BY_GOODS, 0, 0, [210001]),
    1102: (ARMS, 4, "Shadow Blade", "weapon-1102", "purple", "🔪", BY_GOODS, 0, WARDROBE_CRITICAL, [210015, 210012]),
    1105: (ARMS, 5, "Jade Sword", "weapon-1105", "green", "⚔️", BY_GOODS, 0, 0, [210016]),
    1199: (ARMS, 99, "Parade Sabre", "weapon-1199", "gold", "🎖️", BY_COUPONS, 60, WARDROBE_ATTACK, []),
    2101: (HELMET, 3, "Gilded Crest", "2101", "yellow", "👑", BY_GOODS, 0, 0, [20003]),
    2199: (HELMET, 99, "Party Hat", "2199", "pink", "🎩", BY_COUPONS, 80, WARDROBE_LUCK, []),
    3101: (ARMOUR, 4, "Scale Coat", "3101", "teal", "🦺", BY_GOODS, 0, 0, [230001]),
    3102: (ARMOUR, 3, "Festival Coat", "3102", "red", "🧥", BY_GOODS, 0, 0, [FESTIVAL_COAT]),
    3198: (ARMOUR, 99, "Beach Shirt", "3198", "orange", "👕", BY_COUPONS, 40, 0, []),
    3199: (ARMOUR, 99, "Royal Robe", "3199", "ice", "👘", BY_COUPONS, 100, WARDROBE_DODGE, []),
}

# The looks that the hero's figures carry, by part.
LOOKS = {part: {skin: tone for (where, _, _, skin, tone, *_) in COSTUMES.values() if where == part}
         for part in (ARMS, HELMET, ARMOUR)}

for costume, (part, rare, name, skin, _, mark, unlock, price, buff, goods) in COSTUMES.items():
    text = 5930100 + costume
    texts({text: name})
    icon_name = f"icon_fashion_{costume}.png"
    sheet("general_icon_item.plist", {icon_name: icon(mark, 60)})
    table("equipfashion.plist", {costume: {
        "rare": rare, "position": part, "name": str(text), "skin": skin, "icon": icon_name, "unlock": unlock,
        "unlockValue": price, "open": 0, "buff": buff, "openValue": [str(goods_id) for goods_id in goods]}})

texts({
    521188: "Looks only: your gear stays.",
    521197: "Wardrobe",
    521198: "Golden", 521199: "Orange", 521200: "Costume",
    521201: "Show ", 521202: "Owned", 521203: "For sale", 521204: "all kinds", 521205: "all",
    521206: "Keep at least one choice.",
    521209: "Your new look is on.",
})

# The screen: the panel is 580 wide inside a 640 frame, with the grid's well drawn on it.
WIDTH, HEIGHT = 640, 1040
sheet("box_quality_sheet", {"box_quality_transmogrify.png": blank(88).add(cell(78, 78, "purple"))})
sheet("transmogrify.plist", {
    "ui_transmogrify_bg.png": blank(WIDTH, HEIGHT).add(panel(580, HEIGHT, "leather"))
                              .add(plate(504, 264, "ink"), 10, 173 - HEIGHT // 2)
                              .add(plate(270, 400, "slate").fade(0.5), -140, 140),
    "ui_transmogrify_small_bg.png": plate(290, 130, "parchment"),
    "ui_transmogrify_small_dark.png": plate(96, 34, "sand"),
    "ui_transmogrify_small_arms.png": icon("🗡️", 44).fade(0.35),
    "ui_transmogrify_small_helmet.png": icon("⛑️", 44).fade(0.35),
    "ui_transmogrify_small_armor.png": icon("🦺", 44).fade(0.35),
    "ui_transmogrify_small_locked.png": icon("🔒", 30),
    "ui_transmogrify_small_wear.png": disc(28, 28, "green", "✔"),
    "ui_transmogrify_quality_bg.png": blank(250, 170).add(panel(250, 126, "parchment"), y=-22),
    "ui_transmogrify_have_bg.png": blank(200, 129).add(panel(200, 85, "parchment"), y=-22),
    "ui_transmogrify_icon_golden.png": disc(26, 26, "gold"),
    "ui_transmogrify_icon_orange.png": disc(26, 26, "orange"),
    "ui_transmogrify_icon_fashion.png": disc(26, 26, "purple", "✨"),
    "ui_transmogrify_hook01.png": icon("✔️", 26),
})
sheet("transmogrify_btn.plist", {
    "ui_transmogrify_btn_firstchageget.png": button(80, 46, "red", "More"),
    "ui_transmogrify_btn_refresh01.png": disc(52, 52, "blue", "↩️"),
    "ui_transmogrify_btn_delete01.png": disc(52, 52, "red", "✖️"),
    "ui_transmogrify_quality_bg1.png": button(250, 44, "slate"),
    "ui_transmogrify_have_bg1.png": button(250, 44, "slate"),
    "ui_transmogrify_btn_arrow01.png": blank(250, 44).add(icon("🔽", 22), 106),
    "ui_transmogrify_btn_arrow02.png": blank(250, 44).add(icon("🔼", 22), 106),
    "ui_transmogrify_hook02.png": cell(30, 30, "sand"),
    "ui_btn_buy_01.png": button(170, 56, "green", "Buy"),
    "ui_btn_buy_02.png": button(170, 56, "green", "Buy").grey(),
    "ui_btn_wear_01.png": button(170, 56, "gold", "Wear"),
    "ui_btn_wear_02.png": button(170, 56, "gold", "Wear").grey(),
    **{f"ui_transmogrify_btn_{part}0{state}.png": button(64, 44, tone, mark)
       for part, mark in (("arms", "🗡️"), ("helmet", "⛑️"), ("armor", "🦺"))
       for state, tone in ((1, "wood"), (2, "gold"))},
})
picture("ui_transmogrify_gradient.png", fill(504, 24, "ink", 0.45))

# The barber's: a paid change of face.
texts({521262: "Your people have only one of these."})
sheet("ui_facechange.plist", {
    "ui_facechange_bg.png": panel(560, 560, "parchment").add(plate(220, 270, "sand"), -85, 5),
})
sheet("ui_facechange_btn.plist", {
    "ui_facechange_btn_change.png": button(280, 70, "green", "Change       "),
    "ui_facechange_btn_change_disable.png": button(280, 70, "green", "Change       ").grey(),
    "ui_facechange_btn_arrow.png": arrow(40, 50, "gold", "right"),
    "ui_facechange_btn_arrow_gray.png": arrow(40, 50, "gold", "right").grey(),
    "icon_9031_shape.png": icon("💈", 60), "icon_9031_shape_disable.png": icon("💈", 60).grey(),
    "icon_9027_diamond.png": icon("💎", 60), "icon_9027_diamond_disable.png": icon("💎", 60).grey(),
})
