"""The warehouse screen."""

from areas.common import tab
from kit import *

texts({
    521058: "Warehouse",
    700021: "Spend %d diamonds on ten more places?",
    700051: "The warehouse is full",
    700166: "Unlock",
})
sheet("ui_camp_warehouse", {
    # The title and the close button stand 267 above the picture's centre, so its top is left clear.
    "ui_warehouse_bg.png": blank(620, 926).add(panel(600, 732, "wood"), y=-62).add(banner(330, 60), y=267),
    "ui_warehouse_box.png": plate(78, 78),
    "ui_warehouse_occlude.png": panel(492, 192, "leather").fade(0.96),
    "ui_warehouse_btn_close.png": disc(60, 60, "red", "✕"),
})
sheet("general_ui_symbol", {"ui_general_lock.png": icon("🔒", 40)})
for page in range(6, 9):
    sheet("game_general_bag", {f"ui_btn_equipment_page{page}_0.png": tab(page),
                               f"ui_btn_equipment_page{page}_2.png": tab(page, current=True)})
