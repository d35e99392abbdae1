"""The bag's settings tab, with the texts of the cloud save and the reset."""

from kit import *

texts({
    513008: "Music",
    513009: "Sounds",
    513010: "Ask at stairs",
    521075: "Show helmet",
    513011: "Controls",
    513012: "Cloud saves are made and loaded in town.",
    513019: "Keep a copy of your game in the cloud.",
    700112: "Not signed in",
    700107: "Cloud saves are blocked for this account.",
    700005: "Uploading",
    700006: "Downloading",
    700010: "Your game is saved in the cloud.",
    700012: "The cloud save is in place. The game will now restart.",
    700014: "You can download again in %d min.",
    700025: "Download your cloud save?",
    700055: "This save belongs to another account. Replace your game with it?",
    700057: "This save needs a newer version of the game.",
    700062: "Replace your game with the save of level %d with %d diamonds?",
    700088: "Your cloud save belongs to another account. Please sign in with that one.",
    700093: "Upload this game to the cloud? It replaces any save already there.",
    700095: "This account already has a cloud save. Please sign in with another.",
    700108: "The cloud save is damaged.",
    1200015: "Please wait %d min before using the cloud again.",
    700027: "Start over? Your hero, goods and diamonds will be lost.",
    700064: "This cannot be undone. Really start over?",
    700071: "You can start over again in %s.",
    700072: "h",
    700073: "min",
})

RULE = blank(540, 16).add(fill(540, 2, "bronze", 0.7)).add(disc(14, 14, "gold"))
sheet("game_ui_package_option", {
    "ui_option_line_top.png": blank(540, 150).add(banner(340, 64, mark="Settings"), y=30),
    "ui_option_line_bottom.png": RULE,
    "ui_option_icon_music.png": blank(56, 44).add(icon("🎵", 38)),
    "ui_option_icon_sound.png": blank(56, 44).add(icon("🔊", 38)),
    "ui_option_btn_tick_0.png": cell(56, 56, "bronze"),
    "ui_option_btn_tick_1.png": caption("✔", 44, 44, "green"),
    "ui_option_banner_savegame.png": plate(520, 124, "sand"),
})
for name, mark in {"click": "Tap", "joystick": "Stick"}.items():
    sheet("game_ui_package_option_language", {f"ui_option_tab_control_{name}_{state}.png": button(116, 52, tone, mark)
                                              for state, tone in enumerate(("wood", "bronze", "gold"))})
for name, art in {"savegame": button(200, 56, "blue", "Upload"), "loadgame": button(200, 56, "blue", "Download"),
                  "resetgame": button(280, 62, "red", "Start over")}.items():
    sheet("game_ui_package_option_language", {f"ui_option_btn_{name}.png": art,
                                              f"ui_option_btn_{name}_unable.png": art.grey()})
sheet("game_ui_package_option_language", {
    "ui_option_btn_totitle.png": button(280, 62, "wood", "To the title"),
    "ui_option_btn_town.png": button(280, 62, "wood", "Back to town"),
    "ui_option_btn_privacy.png": button(280, 52, "slate", "Privacy"),
})
sheet("ui_general_share", {"ui_share_btn_facebook_android.png": button(220, 60, "blue", "📣 Share")})
