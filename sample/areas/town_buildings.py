"""The buildings on the town's ring. A building's origin is the ring's centre, 450 points below the window."""

from areas.town_art import (GROUND_HEIGHT, PERSON_HEIGHT, arch, blob, block, cloud, door, drawing, ground, person, roof, shape,
                            sign, timbered, tree, window)
from kit import *

FOOT, STREET = 780, 700  # where the buildings stand, and the people
# The town's panels take the top of both sides, down to the feature column's arrow and the task arrow below it:
# the signs near the edges stand lower, on their buildings' fronts.
LANGUAGES = ("", "_en", "_cn", "_ft", "_de", "_ru", "_kr", "_jp")
WALL = (150, 146, 156)

NPCS = [("Bram", "Gate Guard"), ("Laotaipo", "Shopkeeper"), ("Hodd", "Smith"), ("Selune", "Dream Guide"),
        ("Sartos", "Rift Warden"), ("Amanda", "Pet Keeper"), ("Pip", "Wheel Spinner"), ("Odo", "Town Crier"),
        ("Vela", "Tailor"), ("Marn", "Storekeeper"), ("Nox", "Dream Trader"), ("Merlin", "Card Sage")]
texts(dict(enumerate((name for name, _ in NPCS), 299900)) | dict(enumerate((title for _, title in NPCS), 299800)))

for name in ("tolm", "dreamtolm", "mission", "shop", "smithy", "warehouse"):
    sheet(f"{name}_sheet.plist")


def stand(building, name, art, x, y, height, lean=0):
    """A part whose bone is at its foot; it leans so many degrees to the left."""
    return building.bone(name, x, y, rotation=-lean).slot(name, shown=name).attach(name, name, art, y=height / 2)


def lot(name, grass="green", street="sand", hills=(58, 92, 128)):
    """The ground of a building with its clouds and trees, and its shake when the ring springs back."""
    building = skeleton(name).slot("cloud_left", cloud(230, 90), -190, 1290).slot("cloud_right", cloud(170, 66), 200, 1215)
    building.slot("ground", ground(grass, street, hills), y=GROUND_HEIGHT / 2)
    for side, word in ((-1, "left"), (1, "right")):
        stand(building, f"tree_{word}", tree(grass), 335 * side, 760, 230, lean=-22 * side)
        tilt = keys("rotate", "house", (0, 0), (0.25, 1.6 * side), (0.6, -0.7 * side), (1, 0))
        building.clip([f"{word}_end"] + [f"{word}_level{level}_end" for level in range(1, 6)], 0.6, tilt)
    return building.clip("idle", 6, bob(8, "cloud_left"), bob(-6, "cloud_right"), sway(1.5, "tree_left"), sway(1.5, "tree_right"))


def npc(building, number, figure, x, y=STREET, lean=0):
    """Those on the right stand far enough in that their name and title end before the pets button."""
    stand(building, f"npc{number}", figure, x, y - 6, PERSON_HEIGHT, lean)
    return building.bone(f"npc_name_node_{number}", x, y - 14)


def breathe(on):
    return keys("scale", on, (0, 1), (0.5, (1.01, 1.03)), (1, 1))


def torch(building, number, x, y):
    """It flares up once each time the building comes to the front."""
    name = f"torch{number}"
    building.slot(f"{name}_light", glow(150, 150, "orange").fade(0.6), x, y + 8)
    building.slot(f"{name}_holder", drawing(30, 50, block(0, 0, 8, 36, "wood"), block(0, 32, 22, 10, "slate")), x, y - 34)
    stand(building, name, icon("🔥", 40), x, y - 16, 40).box(f"bound_0{number}", 44, 80, x, y - 10)
    building.clip(f"trigger_once_0{number}", 0.5, pulse(1.9, name))
    return pulse(1.15, name) + blink(0.6, f"{name}_light")


def defaults(building, *parts):
    for number, (seconds, motion) in enumerate(parts, 1):
        building.clip(f"default_{number}", seconds, motion)


def greetings(building, *bones):
    """What jumps for joy when the building comes to the front."""
    for number, bone in enumerate(bones, 1):
        building.clip(f"begin_{number}", 0.3 + 0.08 * number, hop(12, bone)).clip(f"during_{number}", 2.4, bob(2, bone))


def answers(building, *boxes):
    """The numbered boxes as (bone that answers, width, height, x, y)."""
    for number, (bone, *place) in enumerate(boxes, 1):
        building.box(f"bound_{number}", *place).clip(f"trigger_{number}", 0.3, pulse(1.08, bone))


def difficulty_sign(building, slot, x, y, names, width=176):
    pictures_by_name = {f"{slot}{number}{language}": sign(words, width, tone, 52)
                        for number, (words, tone) in enumerate(names, 1) for language in LANGUAGES}
    building.slot(slot, pictures_by_name, x, y)


def portal(tone, mark):
    """124 x 200."""
    stones = drawing(124, 200, arch(0, 0, 116, 190, "silver", "bricks"), arch(0, 0, 80, 170, "night"))
    return stones.add(glow(110, 170, tone), y=-14).add(icon(mark, 54), y=-4)


def battlements(x, y, count, tone):
    return [block(x + 34 * (tooth - (count - 1) / 2), y, 22, 24, tone) for tooth in range(count)]


# The dungeon gate

gate = lot("camp_tolm")
towers = [[block(x, 0, 104, 360, WALL, "bricks", taper=6), block(x, 350, 116, 18, "grey"), roof(x, 368, 128, 110, "red"),
           *window(x, 272, 24, 44)] for x in (-158, 158)]
stairs = [block(0, 14 * step, 150 - 16 * step, 13, (120 - 22 * step, 104 - 19 * step, 96 - 15 * step)) for step in range(5)]
stand(gate, "house", drawing(460, 490, battlements(0, 340, 7, WALL), block(0, 0, 250, 344, "grey", "bricks"), *towers,
                             arch(0, 0, 192, 236, "silver", "bricks"), arch(0, 0, 152, 214, "black"), stairs,
                             block(0, -1, 210, 10, "silver")), 0, FOOT, 490)
gate.slot("depths", glow(190, 230, "orange").fade(0.8), 0, 880)
gate.slot("pointer", arrow(54, 50, "gold", "down"), 0, 925).slot("enter", sign("⚔️ Enter", 156, "red", 54), 0, 866)
# Narrow enough to end right of the mission strip, which reaches 255 points in from the left edge.
difficulty_sign(gate, "tolm-level", 0, 1062, [("Normal", "green"), ("Nightmare", "purple"), ("Hell", "red"), ("Purgatory", "black")],
                width=120)
stand(gate, "crow", icon("🦉", 50), 34, 1142, 50)
torches = torch(gate, 1, -128, 940), torch(gate, 2, 128, 940)
stand(gate, "portal", portal("purple", "🌙"), 240, 752, 200, lean=-8).slot("portal_sign", sign("Dream", 104, "purple", 38), 262, 782)
stand(gate, "news", drawing(96, 130, block(0, 0, 10, 70, "wood"), block(0, 50, 88, 74, "wood", "planks"))
      .add(plate(66, 52, "parchment", "News"), y=24), -256, 740, 130, lean=8)
npc(gate, 1, person("💂", "red", "🛡️"), -170)
npc(gate, 2, person("🧝‍♀️", "purple", "✨"), 145)
answers(gate, ("enter", 196, 240, 0, 895), ("tolm-level", 120, 76, 0, 1062), ("npc1", 200, 190, -215, 785),
        ("crow", 70, 70, 34, 1166), ("portal", 190, 280, 218, 836))
defaults(gate, (0.7, torches[0]), (0.8, torches[1]), (2.6, breathe("npc1")), (3, breathe("npc2")), (1, bob(-14, "pointer")),
         (2, blink(0.45, "depths")))
greetings(gate, "npc1", "npc2", "enter", "tolm-level", "portal_sign")
gate.clip("begin_6", 0.5, hop(16, "crow")).clip("during_6", 9, keys("rotate", "crow", (0.85, 0), (0.9, 14), (1, 0)), events={"sound_1": 7.8})

# The bubble stands on the guard's head, below the task arrow that a full mission strip pushes down the left edge.
bubble = skeleton("fx_entrancechat", atlas="fx_entrancechat_sheet").bone("bubble", -35, -70)
bubble.slot("paper", drawing(180, 100, shape("white", (-4, 22), (30, 22), (22, 0))).add(panel(170, 82, "white", rim="sand"), y=9),
            -20, 53, parent="bubble").slot("textarea", x=-20, y=62, parent="bubble")
bubble.clip("text_show", 0.4, pop("bubble")).clip("text_out", 0.25, shrink("bubble"))
texts(dict(enumerate([
    "Tap the gate to go down.", "Mind the stairs. They bite.", "Wings will bring you home.", "Pack a potion. Pack two.",
    "The smith is two doors on.", "I went down once. Once.", "Golden gear is yours to keep.", "A boss every twenty floors.",
    "Quiet day. Too quiet.", "There is news on the board!"], 513080)))

# The dream gate

dream = lot("camp_dreamtolm", grass=(104, 84, 168), street="silver", hills=(96, 60, 140))
spires = [[block(x, 0, 62, height, (176, 164, 214), "bricks", taper=10), roof(x, height, 76, 110, "purple")]
          for x, height in ((-140, 300), (140, 300))]
stand(dream, "house", drawing(400, 450, *spires, arch(0, 0, 250, 350, (196, 186, 228), "bricks"), arch(0, 0, 164, 236, "night"))
      .add(icon("🌙", 84), y=168), 0, FOOT, 450)
dream.slot("whirl", rays(220, 220, "ice"), 0, 900).slot("enter", sign("💤 Dream", 160, "purple", 54), 0, 866)
dream.slot("pointer", arrow(54, 50, "ice", "down"), 0, 925)
difficulty_sign(dream, "dreamtolm-level", 0, 1062, [("Normal", "blue"), ("Nightmare", "blood")], width=120)
stand(dream, "portal", portal("gold", "☀️"), 240, 752, 200, lean=-8).slot("portal_sign", sign("Wake up", 116, "orange", 38), 258, 782)
dream.slot("stall", sign("🔮 Shop", 130, "teal"), -200, 880).slot("sheep", icon("🐑", 60), -215, 1120)
npc(dream, 1, person("🧞", "teal", "💎"), -185)
npc(dream, 2, person("🧝‍♀️", "purple", "✨"), 145)
answers(dream, ("enter", 196, 240, 0, 895), ("dreamtolm-level", 120, 76, 0, 1062), ("npc1", 160, 220, -195, 800), ("sheep", 70, 70, -215, 1120))
dream.box("bound_01", 190, 280, 218, 836).clip("trigger_once_01", 0.3, pulse(1.08, "portal"))
defaults(dream, (14, spin(1, "whirl")), (3, breathe("npc1") + breathe("npc2") + bob(14, "sheep")), (1, bob(-14, "pointer")))
greetings(dream, "npc1", "npc2", "enter")

edge = skeleton("camp_dreamtolm_edge")
for side in (-1, 1):
    for step, radius in enumerate(range(420, 860, 70)):
        edge.slot(f"mist{side}_{step}", cloud(200, 130, (222, 206, 250)), side * radius * 0.53, radius * 0.85)

# The shop, and the house that takes its place

HOUSE_TONES = [("sand", "moss"), ("parchment", "orange"), ("parchment", "blue"), ("white", "red"), ("white", "gold")]


def cottage(wall, tiles, height=210):
    """340 x 470, with its door at the middle of its foot."""
    return drawing(340, 470, block(88, height, 40, 130, "grey", "bricks"), timbered(0, 0, 270, height, wall),
                   roof(0, height - 6, 330, 140, tiles, ridge=130), door(0, 0, 76, 128), window(-86, 56), window(86, 56),
                   window(0, height + 30, 34, 48))


shop = lot("camp_shop").bone("house", 40, FOOT).slot("house", shown="shop")
shop.attach("house", "shop", cottage("parchment", "teal"), y=235).slot("shop_sign", sign("🛒 Shop", 170, "teal", 54), 40, 950)
awning = [block(-60 + 30 * stripe, 128, 30, 44, ("red", "white")[stripe % 2]) for stripe in range(5)]
stall = drawing(170, 180, block(-66, 0, 8, 140, "wood"), block(66, 0, 8, 140, "wood"), block(0, 0, 150, 54, "wood", "planks"), awning)
stand(shop, "stall", stall.add(icon("🧪", 44), -44, -12).add(icon("🍎", 34), 0, -16).add(icon("🗡️", 44), 42, -12), -215, 738, 180, lean=9)
stand(shop, "barrel", icon("🌻", 70), 235, 738, 70).slot("smoke", cloud(70, 44), 132, 1150)
npc(shop, 1, person("👵", "teal", "🧺"), -100)
shop.box("bound_1", 480, 420, -60, 895, slot="whole_shop")
answers(shop, ("npc1", 250, 230, -175, 800), ("barrel", 70, 80, 235, 775), ("smoke", 80, 70, 132, 1160))
defaults(shop, (2.8, breathe("npc1")), (2, bob(3, "shop_sign")), (3, rise(50, "smoke") + fade_in("smoke") + fade_out("smoke")))

FURNITURE = {"ludeng": (drawing(50, 150, block(0, 0, 8, 110, "slate")).add(icon("🏮", 46), y=46), 205, 870),
             "menpai": (sign("Home", 96, "wood", 36), 40, 945),
             "zhalan": (drawing(130, 60, block(0, 20, 124, 8, "white"), [arch(x, 0, 14, 52, "white") for x in range(-52, 53, 26)]), 160, 790)}
for word, (art, x, y) in FURNITURE.items():
    shop.slot(word, {word: art}, x, y)
shop.slot("chicken", {"chicken": icon("🐔", 56)}, 120, 725)
for name, place in {"door": (90, 130, 40, 846), "lupai": (100, 44, 40, 945), "ludeng": (54, 110, 205, 890), "zhalanl": (40, 56, -30, 790),
                    "zhalanr": (130, 56, 160, 790), "house": (300, 380, 40, 980)}.items():
    shop.box(f"bound_level_{name}", *place)
shop.box("bound_level1_chicken", 64, 64, 120, 725)
for level, (wall, tiles) in enumerate(HOUSE_TONES, 1):
    shop.attach("house", f"level{level}", cottage(wall, tiles, 190 + 20 * level), y=235)
    shop.clip(f"default_level{level}_1", 1, show("house", f"level{level}"), hide("shop_sign"), hide("whole_shop"),
              show("chicken") if level == 1 else hide("chicken"))
    shop.clip(f"default_level{level}_2", 6, bob(8, "cloud_left"), bob(-6, "cloud_right")).clip(f"default_level{level}_3", 4, sway(3, "barrel"))
    shop.clip(f"trigger_level{level}_door", 0.3, flash("ffe8b0ff", "house"))
    for word in FURNITURE:
        shop.clip([f"default_level{level}_{word}{look}" for look in (1, 2, 3)], 1, show(word))
shop.clip("idle_level1_chicken_1", 1.6, breathe("chicken")).clip("idle_level1_chicken_2", 1, sway(18, "chicken"), hop(10, "chicken"))
shop.clip("trigger_level1_chicken", 0.4, hop(34, "chicken"))
shop.clip("upgrade_level", 1.2, shake(8, "house"), pulse(1.1, "house"), events={"upgrade": 0.7})

# The smithy

smithy = lot("camp_smithy")
# The chimney and its smoke stand on the right of the roof, clear of the mission strip.
stand(smithy, "house", drawing(400, 470, block(100, 150, 70, 290, "stone", "bricks", taper=8), block(100, 436, 72, 16, "grey"),
                               block(0, 0, 330, 220, WALL, "bricks"), roof(0, 214, 392, 130, "slate", ridge=220),
                               arch(-30, 0, 160, 160, "stone", "bricks"), arch(-30, 0, 124, 140, "black"), window(108, 80)), -40, FOOT, 470)
smithy.slot("forge", glow(200, 190, "orange", "🔥"), -70, 838).slot("smithy_sign", sign("⚒️ Smithy", 196, "blood", 54), 35, 1040)
smithy.slot("smoke", cloud(100, 60, "silver"), 60, 1260)
torches = torch(smithy, 1, -178, 930), torch(smithy, 2, 22, 930)
anvil = shape("slate", (-26, 0), (26, 0), (12, 18), (14, 32), (46, 50), (-36, 50), (-36, 36), (-14, 30), (-12, 18))
stand(smithy, "anvil", drawing(100, 60, anvil), -5, 712, 60).slot("hammer", icon("🔨", 48), -30, 790)
stand(smithy, "rack", drawing(90, 80, block(0, 0, 76, 72, "wood", "planks")).add(icon("⚔️", 62)), -245, 735, 80, lean=12)
stand(smithy, "tent", drawing(170, 230, block(0, 0, 130, 120, "night"), roof(0, 116, 162, 106, "blue")).add(icon("🃏", 50), y=30), 235, 770, 230, lean=-10)
npc(smithy, 1, person("🧔", "leather"), -105)
npc(smithy, 2, person("🧙‍♂️", "blue", "📖"), 150)
answers(smithy, ("npc1", 340, 420, -45, 895), ("smoke", 110, 90, 60, 1270), ("anvil", 90, 60, -5, 742), ("tent", 120, 110, 255, 945),
        ("rack", 84, 84, -255, 775), ("npc2", 140, 190, 155, 780))
defaults(smithy, (0.8, torches[0] + torches[1]), (1.4, pulse(1.12, "forge")), (2.8, breathe("npc1") + breathe("npc2")),
         (3, rise(60, "smoke") + fade_in("smoke") + fade_out("smoke")))
greetings(smithy, "npc1", "npc2", "smithy_sign")
# The hammer rings once: a loop would go on ringing all over the town.
smithy.clip("begin_4", 0.8, keys("rotate", "hammer", (0, 0), (0.5, 40), (0.65, -45), (1, 0)), events={"sound_2": 0.52})
smithy.clip("during_4", 2.4, bob(3, "hammer"))

# The warehouse, the tavern's door and the wardrobe

store = lot("camp_warehouse")
stand(store, "barn", drawing(260, 340, block(0, 0, 210, 200, "red", "planks"), roof(0, 194, 252, 120, "leather", ridge=90),
                             block(0, 0, 124, 134, "parchment"), block(0, 0, 108, 126, "wood", "planks")), -190, 765, 340, lean=7)
stand(store, "house", drawing(260, 480, timbered(0, 0, 196, 320), roof(0, 314, 250, 150, "blue"), door(0, 0, 84, 136),
                              window(-44, 226, 32, 50), window(44, 226, 32, 50)), 35, FOOT + 10, 480)
store.slot("tavern_sign", sign("🍺 Tavern", 160, "wood"), 35, 962).slot("barn_sign", sign("📦 Warehouse", 206, "blood", 52), -200, 880)
# Low enough that the task arrow below a full feature column passes over its top.
stand(store, "wardrobe", drawing(124, 150, block(0, 0, 106, 124, "pink", "planks"), block(0, 120, 118, 16, "wood")).add(icon("👗", 64)), 235, 735, 150, lean=-9)
store.slot("wardrobe_sign", sign("Costumes", 130, "purple", 40), 250, 770)
stand(store, "chest", icon("🧰", 70), -255, 705, 70)
# The cat sits on the toolbox rather than the roof, which the mission strip covers.
stand(store, "cat", icon("🐈", 54), -255, 772, 54)
notice = drawing(80, 100, block(0, 0, 8, 50, "wood")).add(plate(76, 44, "parchment", "Forum"), y=22)
store.slot("warehouse-bbsborad", {f"warehouse-bbsborad{language}": notice for language in LANGUAGES}, -48, 745, shown="warehouse-bbsborad")
store.box("warehouse-bbsborad", 76, 70, -48, 758, slot="notice_area")
store.slot("warehouse-bbsmessage", {"warehouse-bbsmessage-0": blank(), "warehouse-bbsmessage-1": disc(22, 22, "red")}, -14, 788)
store.slot("warehouse-moregame-2", {"warehouse-moregame-2": icon("🎮", 44), "warehouse-moregame-none": blank()}, 105, 750)
store.clip("disable_1", 0.1, hide("warehouse-bbsmessage")).clip("disable_2", 0.1, hide("warehouse-moregame-2"))
npc(store, 1, person("👨‍🌾", "moss", "🗝️"), -160)
npc(store, 2, person("👩‍🦰", "pink", "🧵"), 130)
answers(store, ("barn_sign", 220, 370, -200, 875), ("cat", 64, 60, -255, 800), ("tavern_sign", 150, 200, 35, 892), ("wardrobe", 170, 200, 232, 790))
defaults(store, (2.8, breathe("npc1")), (3.1, breathe("npc2")), (4, sway(2, "tavern_sign")), (3, breathe("cat")), (2, breathe("chest")))
greetings(store, "barn_sign")

# The notice board and the wheel

board = lot("camp_mission")
notes = drawing(330, 400, block(-126, 0, 22, 290, "wood"), block(126, 0, 22, 290, "wood"), block(0, 84, 280, 190, "wood", "planks"),
                roof(0, 284, 324, 76, "green", ridge=220))
for mark, x, y in (("📜", -86, 16), ("🏆", 0, 22), ("👹", 86, 12), ("🗺️", -44, -66), ("💰", 48, -68)):
    notes = notes.add(plate(66, 74, "parchment", mark), x, y)
# The mission strip covers the left of the roof, so the sign stands on its right.
stand(board, "house", notes, -75, FOOT, 400).slot("board_sign", sign("Notices", 150, "moss", 52), 10, 1095)
stand(board, "bell", icon("🔔", 56), -75, 1140, 56)
stand(board, "trestle", drawing(130, 190, block(0, 0, 110, 180, "wood", "planks", taper=46)), 195, 775, 190, lean=-6)
wheel = disc(170, 170, "red", rim="gold").add(rays(158, 158, "yellow", 8))
for mark, x, y in (("💎", 0, 52), ("💰", 52, 0), ("🎁", 0, -52), ("🧪", -52, 0)):
    wheel = wheel.add(icon(mark, 42), x, y)
# The wheel sits on its trestle, low enough to stay clear of a full feature column at the right edge and of the task
# arrow below it.
board.slot("wheel", wheel.add(disc(34, 34, "gold")), 222, 805).slot("wheel_sign", sign("Daily Spin", 140, "red"), 222, 690)
npc(board, 1, person("🤵", "night", "📯"), -130)
# The wheel spinner stands a step back, so that his slanted name shows above the hero's head.
npc(board, 2, person("🤡", "orange", "🎲"), 60, 800, lean=-16.5)
answers(board, ("bell", 70, 60, -75, 1168), ("board_sign", 320, 440, -75, 910), ("tree_left", 70, 150, -350, 860))
board.box("bound_05", 200, 260, 222, 760)
defaults(board, (2.8, breathe("npc1") + breathe("npc2")), (16, spin(-1, "wheel")), (3, sway(6, "bell")))

# The crack

crack = lot("camp_crack")
cliff = shape("stone", (-215, 0), (-180, 150), (-135, 200), (-110, 340), (-40, 430), (30, 400), (95, 440), (150, 290), (190, 220), (215, 0))
ledges = [shape("grey", (-215, 0), (-180, 150), (-135, 200), (-95, 110), (-80, 0)), shape("slate", (95, 440), (150, 290), (190, 220), (215, 0), (120, 0), (125, 220))]
rift = [(0, 0), (-46, 70), (-26, 110), (-62, 180), (-24, 240), (-36, 290), (6, 360), (22, 280), (56, 230), (34, 170), (60, 100), (26, 60)]
stand(crack, "house", drawing(440, 450, cliff, ledges, shape("purple", *rift), shape("ice", *[(x * 0.45, 50 + y * 0.72) for x, y in rift])), 47, FOOT + 10, 450)
crack.slot("rift_light", glow(280, 420, "purple").fade(0.7), 47, 975).slot("rift_sign", sign("❓ Event", 150, "purple"), 47, 850)
for number, (x, y) in enumerate(((-150, 1130), (245, 1075))):
    crack.slot(f"shard{number}", drawing(50, 70, shape("ice", (0, 0), (20, 30), (0, 64), (-20, 34))), x, y)
stand(crack, "pup", icon("🐕", 62), -225, 705, 62)
# Sartos stands where his task mark and his daily button appear, and so a step further back, which keeps his
# name above the pets button.
npc(crack, 1, person("🧛", "blood", "⏳"), 220, STREET + 20)
npc(crack, 2, person("👩‍🌾", "green", "🦴"), -125)
answers(crack, ("npc1", 140, 230, 220, 820), ("npc2", 190, 230, -150, 800), ("rift_sign", 170, 340, 47, 985))
defaults(crack, (2.2, blink(0.4, "rift_light")), (3, bob(16, "shard0") + bob(-14, "shard1")), (2.8, breathe("npc1") + breathe("npc2")), (1.2, sway(4, "pup")))
greetings(crack, "npc1", "npc2", "rift_sign")


# The buttons that unfold over an NPC

def menu(name, choices):
    """`choices` is {place: (caption, x, y, clips)}; each has the box toucharea_<place>."""
    result = skeleton(name).bone("menu")
    for place, (words, x, y, clips) in choices.items():
        result.slot(place, button(104, 104, "slate", words, rim="gold"), x, y, parent="menu").box(f"toucharea_{place}", 104, 104, x, y)
        result.clip(clips, 0.15, pulse(1.15, place))
    return result


def without(place):
    return hide(place) + hide(f"toucharea_{place}")


def shop_clips(place):
    return [f"{place}btn_trigger", f"{place}btn_home_trigger"]


menu("fx_btn_town_shop", {"left": ("🧪 Potions", -112, 100, shop_clips("left")), "middle": ("🛒 Goods", 0, 120, shop_clips("middle")),
                          "right": ("💇 Looks", 112, 100, shop_clips("right")), "soleft": ("🏠 House", -140, -12, shop_clips("soleft"))}
     ).clip("show", 0.4, pop("menu"), without("soleft")).clip("show_home", 0.4, pop("menu"))
# Up and to the left of Sartos: the feature column's arrow comes down to his right, the event's sign lies below.
menu("fx_btn_town_sartos", {"left": ("⏳ Daily", -64, 72, "topbtn01_trigger")}).skin("daily").clip("show", 0.4, pop("menu"))
menu("fx_btn_town_amanda", {"left02": ("🐾 Pets", -56, 40, ["btn_trigger", "leftbtn_trigger"]), "left01": ("🧭 Explore", 56, 40, "rightbtn_trigger")}
     ).skin("shop").clip("show1", 0.4, pop("menu"), without("left01")).clip("show2", 0.4, pop("menu"))
