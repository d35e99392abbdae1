"""What the relics of the boss floors sell, and their screen."""

from areas import equipment, items
from kit import *

texts({521248: "Ancient Relic", 521249: "Pick up to three", 521250: "Picked",
       521251: "You may still pick %d more for the same price. Buy anyway?"})

BEST = equipment.BY_RARITY[max(equipment.BY_RARITY)]


def offer(difficulty, boss):
    gear = [(BEST[(boss + step) % len(BEST)], 1) for step in range(3)]
    supplies = [(items.ELIXIR, 2 + boss), (items.BLESSING_STONE, difficulty), (items.WINGS, 1), (items.MINERS_PICK, 3)]
    return {"mode": str(difficulty), "layerLimit": str(1000 + boss), "Coupon": 20 * difficulty + 10 * boss,
            "Rewards": ";".join(f"{goods},{count}" for goods, count in gear + supplies)}


table("relic.plist", {10 * difficulty + boss: offer(difficulty, boss) for difficulty in range(1, 5) for boss in range(1, 6)})

sheet("tolm_relic", {
    "ui_relic_bg_01.png": blank(640, 1180).add(rays(300, 300), y=370).add(icon("🗿", 130), y=360)
    .add(panel(612, 740, "sand"), y=-50).add(plate(198, 296, "leather"), -143, -13),
    "ui_relic_box.png": blank(420, 90).add(fill(400, 2, "bronze"), 11).add(icon("👑", 64), 11, 20),
})
picture("ui_relic_up.png", frame(188, 290, "bronze", 2))
BUY = button(190, 68, "green").add(icon("🎟️", 38), -58)
PICK = button(150, 54, "green", "Pick")
sheet("tolm_relic_btn", {
    "ui_btn_relic_buy.png": BUY, "ui_btn_relic_buy_gray.png": BUY.grey(),
    "ui_btn_relic_select.png": PICK, "ui_btn_relic_select_gray.png": PICK.grey(),
    "ui_btn_relic_cancel.png": button(150, 54, "red", "Put back"),
    "ui_btn_duihao.png": disc(34, 34, "green", "✓"),
})
