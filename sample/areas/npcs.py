"""The dungeon's services and doors, the smithy's menu, and the furniture of secret rooms."""

from areas.terrain import THEMES, flame
from kit import *

texts({700158: "A wolf cannot do this. Come back by day."})


def npc(name, art, y, width=76, ground=None):
    """A figure on its shadow, with the ring that marks it while goods are dragged."""
    figure = skeleton(name).slot("ground", ground or shadow(width, width // 3))
    figure.slot("mark", ring(width + 30, (width + 30) // 2), color="ffffff00").slot("body", art, y=y)
    figure.clip("touchable", 0.7, blink(on="mark"), pulse(on="mark"))
    return figure.clip("touchable_end", 0.2, keys("color", "mark", (0, 0)))


def pool(width, height, tone):
    return disc(width, height, tone, rim="grey").add(glow(width * 0.7, height * 0.6, "white").fade(0.45))


SPENT = keys("color", "body", (0, 1), (1, "70707090"))

npc("holeshop_man", icon("🧙", 84), 58).clip("idle", 2, bob(3)).clip("trigger", 0.5, hop)
skeleton("holeshop_desk", blank(156, 84).add(panel(150, 46, "wood"), y=-18).add(icon("🧪", 32), -52, 14)
         .add(icon("📜", 28), -22, 10).add(icon("⚖️", 38), 48, 18), y=52, atlas="holeshop_man").clip("idle", 2)

angel = npc("map_angellight", glow(110, 130, "yellow").add(icon("👼", 64)), 52)
angel.clip("idle", 2, bob(7)).clip("trigger", 0.5, pulse(1.3))
angel.clip("end", 0.6, rise(70), fade_out, hide("ground"))

desk = npc("map_magicdesk", blank(80, 90).add(panel(66, 38, "night", rim="silver"), y=-24)
           .add(glow(80, 80, "purple"), y=10).add(icon("🔮", 50), y=14), 22)
desk.clip("idle1", 1.6, pulse(1.03)).clip(["idle2", "trigger"], 1.2, flash("c0a0ffff"))

explorer = npc("role_npc_mysterious_explorer", icon("🕵️", 104), 36, 96)
explorer.clip(["begin", "idle1"], 1.6, bob).clip("idle2", 1.6, sway).clip(["idle3", "trigger"], 0.8, hop(8))

smithy = npc("dreamtolm_smithy", blank(84, 96).add(icon("🧔", 58), -4, 18).add(panel(70, 34, "slate", rim="silver"), y=-28), 36)
smithy.slot("hammer", icon("🔨", 40), 28, 44)
smithy.clip("idle", 1.2, sway(18, "hammer")).clip("trigger", 0.5, hop(8), sway(40, "hammer"))

for world in (1, 2):
    for stretch in range(1, 6):
        pond = npc(f"fishpond_{world}_{stretch}", icon("🐟", 32), 4, ground=pool(78, 64, "blue" if world == 1 else "teal"))
        pond.clip("idle_1", 1.4, show("body"), hop(16), sway(20)).clip("trigger", 1, hide("body"))

rebirth = npc("map_rebirthPool", glow(100, 100, "ice").add(icon("⛲", 80)), 44, 150, pool(152, 64, "teal"))
rebirth.clip(["idle", "idle1"], 2, pulse(1.04)).clip("event_trigger", 0.6, pulse(1.25)).clip("trigger", 0.6, SPENT)

relic = npc("map_relic", glow(130, 130, "gold").add(icon("🗿", 84)), 50, 150, panel(140, 44, "stone", rim="gold"))
relic.clip("idle", 2, pulse(1.03)).clip("trigger", 0.6, SPENT)

keeper = skeleton("pub-BOSS", icon("🧔", 88), x=40, y=230).slot("counter", panel(420, 64, "wood", "🍺"), 160, 180)
keeper.clip("idle3", 2, bob(2)).clip("idle", 2).clip("idle2", 1, sway)

skeleton("fx_pub_door", glow(170, 60, "yellow").add(arrow(44, 36, "yellow", "down"))).clip("idle1", 1.2, bob(6))
portal = skeleton("fx_transfer_door").slot("halo", glow(130, 150, "ice"), y=40).slot("body", icon("🌀", 72), y=40)
portal.clip("idle1", 2, spin(-1), pulse(1.15, "halo"))
flyer = skeleton("monster_boss_nobody_fly", icon("🎭", 110), y=60)
flyer.clip("idle1", 1.6, bob(10)).clip("happy", 0.6, sway(14)).clip("fly", 1.2, move((0, 0), (700, 160)), fade_out)

# The smithy's menu: the dungeon's smith ("smith") offers two services and the town's ("shop") four, in one row with
# the dungeon's two in the middle. In town the row stays below the mission strip and the task arrow at the left edge.
SERVICES = {"left02": ("🎲 Remodel", -54, 40), "left01": ("⚒️ Strengthen", 54, 40),
            "right01": ("🔥 Smelt", 162, 40), "right02": ("🔍 Analyse", -162, 40)}
for name in ("fx_btn_town", "fx_btm_dream_smith"):
    menu = skeleton(name).bone("menu").skin("smith")
    for area, (mark, x, y) in SERVICES.items():
        side, number = area[:-2], area[-2:]
        menu.slot(area, x=x, y=y, parent="menu", shown=area).box(f"toucharea_{area}", 104, 104, x, y)
        # The four captions have one size.
        emoji, words = mark.split(" ", 1)
        tile = button(104, 104, "slate", rim="gold").add(icon(emoji, 50), y=12).add(caption(words, 96, 28, "white", points=14), y=-30)
        for skin in ("shop", "smith") if side == "left" else ("shop",):
            menu.attach(area, area, tile, skin=skin)
        menu.clip(f"{side}btn{number}_trigger", 0.15, pulse(1.15, area))
    menu.clip("show", 0.4, pop("menu"))

# Secret rooms.
hearth = skeleton("backroom_fireplace_1", bricks(140, 96, "stone", course=16).add(plate(76, 60, "black"), y=-18)
                  .add(panel(140, 18, "wood"), y=39), y=40)
hearth.slot("halo", glow(200, 160, "orange").fade(0.4), y=14).slot("fire", flame(40, 50, "orange"), y=20)
hearth.clip("idle", 0.9, pulse(1.1, "fire"), pulse(on="halo")).clip("trigger", 0.6, pulse(1.6, "fire"))

for name in ("backroom_bookrack_1", "event_backroom_bookrack1_1"):
    shelves = panel(72, 104, "leather", rim="wood").add(icon("📚", 40), y=24).add(icon("📚", 40).flip(), y=-22)
    skeleton(name, shelves, y=40).clip("idle", 2).clip("trigger", 0.4, shake(3))

bed = panel(148, 66, "white", rim="wood").add(plate(98, 56, "blood"), 19).add(plate(28, 40, "parchment"), -50)
skeleton("backroom_bed_1", bed, y=40).clip(["idle", "idle2"], 2).clip("trigger", 0.4, shake(3))

writing_desk = skeleton("backroom_desk_1", panel(144, 60, "wood", rim="leather").add(icon("🪶", 32), 46, 4), y=38)
writing_desk.slot("candle", icon("🕯️", 40), -48, 62)
writing_desk.clip(["idle", "idle2"], 2).clip("trigger", 0.4, sway(12, "candle"))

sheet("backroom", {f"backroom-carpet-{number}.png": panel(560, 104, "blood", rim="gold") for number in THEMES})
sheet("eventBackroom", {"event_backroom_carpet1_1.png": panel(240, 96, "night", rim="gold"),
                        "event_backroom_carpet1_2.png": panel(240, 96, "moss", rim="gold")})
