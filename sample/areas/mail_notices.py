"""The mail box, the announcement board, the gift-code entry and the page of the maker's other games."""

from kit import *

texts({
    1200016: "Delete every mail that you have read or claimed?",
    1200017: "Opening the parcel",
    1200018: "One moment, please",
    1200019: "Your mailbox is empty.",
    1200020: "Your bag may be too full for these goods. Claim them anyway?",
    700150: "There are no announcements yet.",
    700106: "This code could not be redeemed. If the gift-code service did not answer, the game asks it again the next time the town opens.",
    521044: "About us",
    521073: "Made by a small team of dungeon lovers.",
    521046: "Follow us",
    521048: "Read our news",
    521050: "Write to us",
    521074: "hello@tolm.example.org",
})

# The mail box: a panel as large as the window, whose frame leaves the middle to the list.

picture("ui_mailbox_up.png", frame(500, 626, "bronze"))
picture("ui_mailbox_open_up.png", frame(400, 367, "bronze"))
sheet("ui_mailbox.plist", {
    "ui_mailbox_bg.png": blank(640, 1136).add(panel(580, 880, "leather"), y=62)
                                          .add(banner(320, 64, "gold", "✉️ Mail"), y=470),
    "ui_mailbox_article_01.png": plate(472, 104, "parchment"),
    "ui_mailbox_article_02.png": fill(472, 104, "grey", 0.45),
    "ui_mailbox_open_bg.png": panel(480, 680, "parchment"),
    "ui_mailbox_card.png": plate(300, 110, "leather", "📨"),
})
sheet("ui_mailbox_btn.plist", {
    "ui_btn_all_delete.png": button(200, 60, "red", "🗑️ Delete read"),
    "ui_btn_all_receive.png": button(200, 60, "green", "🎁 Claim all"),
    "ui_btn_delete.png": button(130, 40, "red", "Delete"),
})
sheet("general_ui_symbol.plist", {f"symbol_gaming_{name}.png": icon(mark, 48) for name, mark in {
    "money": "🪙", "diamond": "💎", "daily": "🎖️", "ordinary": "🪵", "senior": "🧵"}.items()})

# The announcement board, on the notice board's banner

# The more-games page stands on the notice board's banner; the announcement board has a narrower one of its own, in a
# sheet that it loads after the other.
sheet("ui_bg_missionboard.plist", {"ui_noticeboard_banner.png": panel(600, 960, "sand")})
sheet("ui_announcement2.plist", {
    "ui_noticeboard_banner.png": panel(544, 900, "sand"),
    "ui_gonggao_title_01.png": plate(476, 92, "parchment"),
    "ui_gonggao_title_02.png": plate(476, 92, (226, 212, 240)),
    "ui_gonggao_bg.png": panel(476, 120, "parchment"),
    "ui_gonggao_arrow.png": arrow(30, 22, "gold", "up"),
    "ui_gonggao_hot_01.png": button(44, 26, "red", "HOT"),
    "ui_gonggao_up.png": frame(484, 724, "bronze"),
})
sheet("ui_announcement_btn2.plist", {
    "ui_gonggao_game_01.png": button(200, 66, "gold", "📜 Game"),
    "ui_gonggao_game_02.png": button(200, 66, "leather", "📜 Game"),
    "ui_gonggao_activity_01.png": button(200, 66, "gold", "🎉 Events"),
    "ui_gonggao_activity_02.png": button(200, 66, "leather", "🎉 Events"),
})

# The gift-code entry

sheet("ui_redeemcode.plist", {
    "ui_4399_banner_exchange.png": panel(460, 300, "parchment"),
    "ui_4399_banner_input.png": plate(314, 45, "white"),
    "4399_btn_exchange.png": button(180, 60, "green", "🎁 Redeem"),
})

# The maker's other games: their pictures are files of their own, as the downloaded ones are.

sheet("ui_camp_moregame.plist", {
    "ui_moregame_bg_line_android.png": fill(460, 4, "bronze"),
    "ui_moregame_bg_logo.png": caption("TOLM GAMES", 260, 50, "bronze"),
    "text_weibo_orvanetech.png": caption("@tolm.games", 220, 30, "blue"),
})
sheet("ui_camp_moregame_diamond_language.plist", {
    "ui_moregame_btn_download.png": button(150, 46, "blue", "Download"),
    "ui_moregame_btn_downloadwithbonus.png": button(150, 46, "green", "💎 Download"),
    "ui_moregame_btn_getbonus.png": button(150, 46, "gold", "💎 Claim"),
})
# The featured game's status button stands on the middle of its picture, so the game shows on either side of it. The
# row of the other games stands a little below the "Follow us" heading and above its handle, so each picture draws
# its card in the free band over the heading, between it and the line above, and is clear below.
ROW_CARD, ROW_CARD_RISE = (96, 44), 56
pictures({
    "pic_moregame_maingame.png": panel(420, 110, "teal").add(icon("🏰", 80), x=-145).add(
        caption("Tolm", 90, 44, "white"), x=145),
    **{name: blank(ROW_CARD[0], 2 * ROW_CARD_RISE + ROW_CARD[1]).add(panel(*ROW_CARD, tone, mark), y=ROW_CARD_RISE)
       for name, tone, mark in (("pic_moregame_deepwell.png", "blue", "🪣"), ("pic_moregame_lanterns.png", "orange", "🏮"),
                                ("pic_moregame_tides.png", "ice", "🌊"))},
})
