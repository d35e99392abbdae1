"""What all screens share: message boxes, tips, currency symbols and the goods widgets."""

from kit import *

# Dialogs and tips

texts({
    521189: "Please wait",
    700019: "You do not have enough gold.",
    700020: "Spend %d diamonds on another page?",
    700028: "You do not have enough diamonds. Visit the store?",
    700040: "Received",
    700050: "Your bag is full",
    700054: "Spend %d gold on another page?",
    700067: "You received",
    700068: "Make room in your bag, or these will be lost.",
    731048: "Help",
})
texts({
    521189: "请稍候",
    700019: "金币不足。",
    700020: "要花费%d钻石再买一页吗？",
    700028: "钻石不足，要前往商店吗？",
    700040: "获得",
    700050: "背包已满",
    700054: "要花费%d金币再买一页吗？",
    700067: "你获得了",
    700068: "请先清理背包，否则这些物品将会丢失。",
    731048: "帮助",
}, "zh")

sheet("ui_tips", {
    "ui_tips_banner.png": panel(600, 470),
    "ui_tips_banner_01.png": panel(600, 490),
    "ui_tips_article.png": panel(620, 76, "ink"),
    "ui_tips_help_bg.png": panel(574, 604, "parchment"),
    "ui_tips_btn_ok.png": button(170, 60, "green", "OK"),
    "ui_tips_btn_cancel.png": button(170, 60, "red", "Cancel"),
    "ui_tips_btn_close.png": disc(60, 60, "red", "✕"),
})
sheet("ui_tips_btn", {
    "ui_tips_btn_go.png": button(170, 60, "green", "Go"),
    "ui_tips_btn_refuse.png": button(170, 60, "red", "Not now"),
    "ui_tips_btn_clean.png": button(170, 60, "green", "Tidy up"),
    "ui_tips_btn_discard.png": button(170, 60, "red", "Discard"),
    "ui_tips_btn_retry.png": button(170, 60, "green", "Retry"),
})
picture("ui_tips_help_up.png", blank(490, 460).add(fill(490, 2, "bronze", 0.5), y=-229))
sheet("game_ui_details", {"ui_details_black.png": plate(280, 100).fade(0.92)})
sheet("ui_function_common", {"ui_function_blackback.png": fill(640, 1500, "black", 0.45)})


def spinner(size):
    wheel = blank(size)
    for step in range(8):
        spark = blank(size).add(disc(size / 5, tone="gold"), y=size * 0.38)
        wheel = wheel.add(spark.turn(45 * step).fade((step + 2) / 9))
    return wheel


sheet("ui_icon_loadingcircle", {"ui_icon_loadingcircle.png": spinner(90)})
skeleton("fx_loadingcircle", spinner(90)).clip("fx_loadingcircle", 1.2, spin)

# Currencies

CURRENCY_EMOJI = {
    "gaming_money": "🪙", "gaming_diamond": "💎", "gaming_ordinary": "🔩", "gaming_senior": "⚙️", "gaming_daily": "🌀",
    "gaming_rune": "🧿", "gaming_upgrade": "📗", "gaming_dreamcrystal": "🔮", "voucher": "🎟️", "gold": "🏅", "ore": "🪨",
    "hammer": "🔨",
}
sheet("general_ui_symbol", {f"symbol_{name}.png": icon(emoji, 36) for name, emoji in CURRENCY_EMOJI.items()})
sheet("general_ui_symbol", {"symbol_rank_equipmentlevel.png": icon("⚜️", 26)})


def purse(currency):
    return blank(170, 44).add(plate(158, 36), x=6).add(icon(CURRENCY_EMOJI[currency], 38), x=-65)


sheet("game_general_bag", {
    "ui_banner_itemlist_moneyinfo.png": purse("gaming_money"),
    "ui_banner_itemlist_geminfo.png": purse("gaming_diamond"),
    "ui_banner_itemlist_dreamcrystal.png": purse("gaming_dreamcrystal"),
    "ui_banner_itemlist_ordinary.png": purse("gaming_ordinary"),
    "ui_banner_itemlist_senior.png": purse("gaming_senior"),
    "ui_banner_itemlist_ore.png": purse("ore"),
    "ui_banner_itemlist_hammer.png": purse("hammer"),
    "ui_banner_itemlist_geminfo_plus.png": button(30, 30, "green", "+"),
})

# Goods cells. A frame has a clear margin, since lists put frames closer together than their size.

RARITY_TONES = {1: "stone", 2: "blue", 3: "gold", 4: "orange", 5: "green"}


def new_mark(text):
    return blank(88).add(button(40, 22, "red", text), 22, 30)


sheet("box_quality_sheet", {f"box_quality_{rarity}.png": blank(88).add(cell(78, 78, tone))
                            for rarity, tone in RARITY_TONES.items()})
sheet("box_quality_sheet", {
    "banner_itemlist_itemlocked.png": icon("🔒", 24),
    "banner_itemlist_claws.png": icon("🐾", 24).tint("parchment"),
    "banner_itemlist_newitem.png": new_mark("NEW"),
    "banner_itemlist_item_disable.png": plate(78, 78, "blood").fade(0.6),
})
picture("banner_itemlist_newitem-cn.png", new_mark("新"))
skeleton("fx_itemlist_itemselect", frame(80, 80, "yellow")).clip("equipmentchange", 0.25, grow(1.25, 1), fade_in)

# The bag grid


def tab(mark, current=False):
    return button(54, 54, "gold" if current else "wood", mark)


sheet("game_general_bag", {
    "ui_banner_itemlist.png": panel(624, 348, "leather"),
    "ui_banner_itemlist_back.png": panel(640, 348, "leather"),
    "ui_banner_itemlist_front.png": blank(640, 348),
    "ui_banner_itemlist_back1.png": bricks(640, 140, "leather"),
    "ui_banner_itemlist_highlight.png": frame(624, 348, "yellow", 6),
    "banner_itemlist_item.png": blank(82).add(plate(76, 76)),
    "ui_btn_equipment_pageequipped_0.png": tab("🧥"),
    "ui_btn_equipment_pageequipped_1.png": tab("🧥", current=True),
    "ui_btn_equipment_pagelock_0.png": button(54, 54, "slate", "🔒"),
})
for page in range(1, 6):
    sheet("game_general_bag", {f"ui_btn_equipment_page{page}_0.png": tab(page),
                               f"ui_btn_equipment_page{page}_2.png": tab(page, current=True)})
skeleton("fx_itemdestroy_line", frame(600, 262, "red", 5), y=-34).clip("fx_itemdestroy_line", 2, blink)

# The detail box and the paged popup

texts({511001: "Attack", 511002: "Life", 511003: "Defence", 512004: "Fast", 512005: "Steady", 512006: "Slow"})
texts({511001: "攻击", 511002: "生命", 511003: "防御", 512004: "快速", 512005: "中速", 512006: "慢速"}, "zh")

sheet("general_equip_detail", {
    "ui_banner_iteminfo.png": panel(290, 424, "parchment"),
    "ui_banner_iteminfo_shop.png": panel(290, 494, "parchment"),
    "ui_banner_iteminfo_line.png": fill(256, 2, "bronze", 0.6),
    "ui_banner_iteminfo_itemprice.png": plate(180, 38, "sand"),
    "ui_iteminfo_icon_point.png": disc(10, 10, "bronze"),
    "ui_iteminfo_icon_remodel.png": icon("🔨", 20),
    "ui_wordarrow_up.png": arrow(22, 16, "bronze", "up"),
    "ui_btn_iteminfo_locked.png": disc(42, 42, "red", "🔒"),
    "ui_btn_iteminfo_unlock.png": disc(42, 42, "wood", "🔓"),
    "ui_btn_iteminfo_unlock_disable.png": disc(42, 42, "wood", "🔓").grey(),
    "ui_document_arrow_page.png": arrow(44, 72, towards="left"),
    "ui_monster_banner_monsterinfo.png": panel(540, 800, "parchment"),
})

# The hero panel

SLOT_EMOJI = {"helm": "🪖", "amulet": "📿", "armor": "🧥", "pant": "👖", "boot": "🥾", "globe": "🧤", "weapon": "🗡️", "ring": "💍"}

sheet("game_ui_package_equip", {
    f"ui_banner_equipment_slot_{slot}.png": blank(88).add(plate(76, 76, "sand")).add(icon(emoji, 48).tint("bronze").fade(0.55))
    for slot, emoji in SLOT_EMOJI.items()})
sheet("game_ui_package_equip", {
    "ui_banner_equipment_line.png": blank(240, 390).add(frame(222, 368, "bronze", 2)).add(shadow(110, 30), y=-52),
    "ui_banner_equipment_power.png": blank(290, 350).add(glow(240, 320, "white").fade(0.6)),
    "ui_banner_equipment_facelift_01.png": disc(54, 54, "blue", "I"),
    "ui_banner_equipment_facelift_02.png": disc(54, 54, "purple", "II"),
    "ui_banner_equipment_facelift_03.png": disc(54, 54, "blue", "I").grey(),
    "ui_banner_equipment_facelift_04.png": disc(54, 54, "purple", "II").grey(),
})

# Sheets that the shell loads ahead of time and that other areas fill.
for name in ("general_icon_item", "general_icon_equipment", "general_icon_equipment_2", "general_icon_misc",
             "general_icon_skill", "pet_icon_equipment", "game_ui_item", "game_ui_playerstate", "game_ui_mission",
             "general_ui_btn_package", "shop_sheet", "smithy_sheet", "warehouse_sheet", "mission_sheet", "tolm_sheet"):
    sheet(name)
