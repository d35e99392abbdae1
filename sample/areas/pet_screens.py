"""The pet roster with its rows and skin cards, the skin show and the pet details."""

from areas.attributes import said
from areas.items import MATERIAL, item
from kit import *

texts({
    731001: "No pet is fighting beside you.", 731002: "Lv.", 731013: "Found only in some lands.",
    731015: "Not worn yet", 731016: "Needs its token", 731017: "Owned", 731018: "In use", 731019: "Usual look",
    731020: "New look!", 731021: "Pets", 731024: "Away", 731046: "Needs the achievement",
})

# The roster: a tall panel with the pet at war above its list.
sheet("pet_prepare", {
    "ui_prepare_bg.png": panel(560, 800, "sand"),
    # The stone lies over the middle of the roster and of the expedition map: only its small crack shows.
    "ui_prepare_stone.png": blank(160, 300),
    "ui_prepare_decorate.png": blank(500, 262).add(banner(300, 44, "sand"), y=107),
    "ui_prepare_estrade.png": disc(170, 46, "stone"),
    "ui_prepare_details.png": plate(250, 180, "parchment"),
    "ui_prepare_strip.png": plate(473, 113, "parchment"),
    # A pet not owned yet: its obtain text is written in dark ink, so the strip stays light.
    "ui_prepare_lock.png": plate(473, 113, "silver"),
    "ui_prepare_box.png": cell(92, 92, "wood"),
    "ui_prepare_background.png": plate(152, 226, "parchment"),
    "ui_prepare_base_1.png": glow(140, 60, "gold"),
    "ui_prepare_hook.png": icon("✔️", 30),
    "ui_prepare_lock1.png": fill(152, 226, "black", 0.45),
})
pictures({"ui_prepare_shelter_01.png": fill(490, 14, "bronze", 0.9), "ui_prepare_shelter_02.png": fill(490, 14, "bronze", 0.9)})
sheet("pet_prepare_btn", {
    "ui_prepare_btn_magnifier.png": disc(46, 46, "gold", "🔍"),
    "ui_prepare_btn_war.png": button(110, 56, "red", "⚔️"),
    "ui_prepare_btn_rest.png": button(110, 56, "blue", "💤"),
    "ui_prepare_btn_skin.png": disc(64, 64, "purple", "👘"),
    "ui_prepare_btn_list.png": disc(64, 64, "teal", "📜"),
    "ui_prepare_btn_lock.png": button(100, 44, "gold", "🔓"),
})

# The details of one pet.
sheet("ui_pets_details", {
    "ui_details_bg.png": panel(600, 960, "slate"),
    "ui_details_article_02.png": plate(330, 222, "parchment"),
    "ui_details_up.png": plate(290, 118, "sand"),
    # A skill's row is high enough for its cost to stand under its icon.
    "ui_details_article_01.png": plate(470, 130, "parchment"),
    "ui_pets_bean_01.png": disc(26, 26, "green", "🫘"),
})
sheet("ui_pets_skill", {"ui_skill_blue_01.png": cell(84, 84, "blue")})

# Skins, which the rows of a pet's "skin" list name; an item of the bag unlocks them.
SKINS = {"1": ("10101", "Party Hat", 1, 90601), "2": ("10801", "Tiger Stripes", 3, 90602),
         "3": ("10202", "Frost Crown", 4, 90603)}
for skin_id, (skin, name, cost_type, token) in SKINS.items():
    table("petfashion.plist", {skin_id: {"skin": skin, "name": said(name), "costtype": cost_type, "costvalue": token}})
    item(token, MATERIAL, f"{name} Token", "🎀", "Gives a pet a new look.", 300)
