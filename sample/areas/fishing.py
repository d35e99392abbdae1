"""The fishing game: the ponds and their fish, the fishing screen, the pond refresh and the town's lake."""

from areas.loot import GOLDEN_CHEST, TOOLS, WOODEN_CHEST, weighted_pool
from kit import *

TOWN, DUNGEON = 10000, 20000
GOODS, FLOOR_EVENT, GOLD = 1, 2, 0
TOOL_BAG = weighted_pool({TOOLS: 1})

# Gold of the gold fish, by award id
table("goldPrize.plist", {7101: {"coin_main": 20, "coin_max": 40}, 7102: {"coin_main": 60, "coin_max": 90},
                          7103: {"coin_main": 150, "coin_max": 220}})


def fish(award_type, award_id, weight=10, wait=1500, green=1000, offset=1000, interval=300, ingress=10, need=100,
         moves=(2, 3, 4), difficulty=5, weight_sign=0, duplicate_sign=0, festival_sign=0):
    return {"weight": weight, "award_id": award_id, "wait_time": wait, "green_bar": green, "offset": offset,
            "interval": interval, "ingress_rate": ingress, "need_ingress": need, "movement_sequence": list(moves),
            "award_type": award_type, "weight_sign": weight_sign, "duplicate_sign": duplicate_sign,
            "festival_sign": festival_sign, "difficulty": difficulty}


# The fish of each step of the cast meter: the better the cast, the bigger the fish. Minnows bite at once and stay on
# the line when they get away; the rest are let go.
STEPS = {
    1: {1: fish(GOLD, 7101, 30, wait=1200, difficulty=2), 2: fish(GOLD, 7101, 20, wait=1400, need=200, difficulty=3)},
    2: {1: fish(GOODS, TOOL_BAG, 20, wait=1600, need=300, duplicate_sign=1), 2: fish(GOLD, 7102, 20, need=300)},
    3: {1: fish(GOODS, WOODEN_CHEST, 20, wait=2000, green=800, need=500, weight_sign=1), 2: fish(GOLD, 7103, 10)},
    4: {1: fish(GOODS, GOLDEN_CHEST, 10, wait=2400, green=700, offset=1200, need=800, difficulty=6),
        2: fish(GOLD, 7103, 10, wait=2400, festival_sign=1)},
}
PRIZES = {20001: fish(GOLD, 7101, wait=1200)}
for base, first in ((TOWN, 30000), (DUNGEON, 40000)):
    for step, kinds in STEPS.items():
        for kind, entry in kinds.items():
            PRIZES[first + step * 100 + kind] = entry
# A fish of the deep ponds that turns the pond into a floor event.
PRIZES[40403] = fish(FLOOR_EVENT, 0, 5, wait=2400)
table("fishpondPrizePool.plist", PRIZES)


def pool(first, step):
    return [prize for prize in PRIZES if first + step * 100 < prize < first + step * 100 + 100]


TERMS = {TOWN: range(1, 11), DUNGEON: [*range(1, 11), 100, 101, 200, 201]}
table("fishpond.plist", {base + step * 1000 + difficulty * 100 + term: {"award_pool": pool(first, step)}
                         for base, first in ((TOWN, 30000), (DUNGEON, 40000)) for step in STEPS
                         for difficulty in (1, 2, 3, 4) for term in TERMS[base]})

# The fishing event's tips, by sign
table("fishTips.plist", {"weight_sign": {1: 720101}, "duplicate_sign": {1: 720102}, "festival_sign": {1: 720103}})
texts({720101: "Pike are hungry today: they bite twice as often.",
       720102: "Festival week! Every carp counts double.",
       720103: "Lantern fish glow under the surface tonight."})
texts(dict(enumerate((
    "Cast when the meter glows green for the bigger fish.", "Keep the bait inside the green to reel in.",
    "Tap to pull the bait back to the left.", "A perfect cast at the very top finds the rarest fish.",
    "The pond is calm. Something large moves below.", "A fish that slips away may bite again.",
    "Do not pull too hard: the line snaps at the left end.", "Pull too little and the fish swims off to the right.",
    "Twenty-four fish a day is all the pond can spare.", "Deep ponds hide deep treasures.",
    "Old anglers say the morning fish are the hungriest.", "Shh. You will scare them."), 720001)))

texts({700033: "The fish got away.", 700034: "Snap! The line broke.",
       700035: "Stock the pond with fresh fish?", 700036: "New fish in", 700039: "This pond is fished out."})

# The fishing screen
sheet("ui_fish.plist", {
    "ui_fish_bg_black.png": fill(640, 640, "black", 0.45),
    "ui_fish_btn_box.png": disc(132, 132, "blue"),
    "ui_fish_btn_bait.png": icon("🪱", 54),
    "ui_fish_bg_board.png": panel(640, 250, "leather", rim="wood"),
    "ui_fish_bg_nine.png": bar(60, 39, "green"),
    "ui_fish_bg_line.png": bar(516, 10, "ink"),
    "ui_fish_big_article.png": bar(44, 150, "teal"),
    "ui_fish_big_line.png": frame(52, 158, "gold", 4),
    "ui_fish_big_White.png": fill(48, 154, "white"),
})
sheet("ui_hero_fish.plist", {
    "ui_hero_fish_box.png": ring(220, 220, "wood"),
    "ui_hero_fish_article.png": disc(200, 200, "white"),
    "ui_hero_fish_line.png": bar(8, 96, "red"),
})
for number, (x, tone) in enumerate(((0, "white"), (0, "silver")), 1):
    skeleton(f"fish_cloud{number}", icon("☁️", 280)).clip("idle", 4, bob(8))
effect("effect_ui_hero_fish_line", glow(200, 200, "yellow", "✨"), "trigger", 0.5)
splash = skeleton("splash", icon("💦", 90))
for clip in ("splash_float_into_water", "splash_fishing_took", "splash_fishing_took_1", "splash_fishing_took_2",
             "splash_fish_lost", "splash_fishing_catch"):
    splash.clip(clip, 0.5, pop, fade_out)
skeleton("fishing_bubble", icon("🫧", 40)).clip("idle", 1, bob(6))
skeleton("fishing_active", icon("🐟", 44)).clip("idle", 0.6, sway(10))

# The pond refresh. The price stands 76 right of the pay button's middle and grows by 100 a refresh, so the button is
# wide enough on that side for four digits, and the give-up button narrow enough to leave a gap.
sheet("ui_fish_tips_btn.plist", {
    "ui_fish_btn_accelerate.png": button(230, 72, "blue").add(icon("💎", 40), x=-64),
    "ui_fish_btn_buy.png": button(230, 72, "green").add(icon("💎", 40), x=-64),
    "ui_fish_btn_abandon.png": button(180, 72, "stone", "Give up"),
    "ui_fish_btn_video.png": button(240, 72, "purple", "📺 Watch a video"),
})

# The town's lake
skeleton("fish_jump1", icon("🐟", 60)).clip("fish_idle", 1.2, hop(40), fade_out)
skeleton("fish_swim1", icon("🐠", 54)).clip("fish_idle", 1.6, move((-20, 0), (20, 0)), fade_out)
skeleton("wave1", fill(90, 8, "ice", 0.6)).clip("idle", 1.4, grow(0.4, 1.2), fade_out)
