"""The hero's three views for every race and for the wolf. The side view faces left."""

from PIL import Image, ImageDraw

from areas.costumes import ARMOUR, ARMS, HELMET, LOOKS
from areas.hero import EYES, HAIRS, MOUTHS
from kit import *
from kit.paint import rgb, shade

CLOTHES = {"default": "sand", "3001": "leather", "3002": "silver", "3003": "blue", "3004": "moss", "3005": "purple",
           "3006": "gold", "3019": "teal", "3306": "blood"} | LOOKS[ARMOUR]
HELMS = {"2000": "leather", "2001": "silver", "2002": "blue", "2003": "moss", "2004": "purple", "2005": "gold"} | LOOKS[HELMET]
WEAPONS = {f"weapon-{1000 + index}": tone for index, tone in enumerate(("silver", "ice", "bronze", "green", "purple", "gold"))}
WEAPONS |= LOOKS[ARMS]
HAIR_TONES = dict(zip(HAIRS, ("wood", "gold", "ink", "red")))
HEIGHT = 104
FACE_SHIFT = {"side": -7, "front": 0}

# skeleton name: race string, skin tone, ears
FIGURES = {"hero": ("", (240, 196, 156), None), "huanxiong": ("huanxiong", "grey", "round"),
           "goblin": ("goblin", (126, 176, 84), "long"), "werewolf": ("werewolf", (206, 164, 128), "pointed"),
           "wolf": ("werewolf", "slate", "pointed")}


@style
def drawing(width, height, *shapes):
    """Outlined shapes, each (kind, tone, coordinates) in pixels from the top left corner."""
    fine = 4
    image = Image.new("RGBA", (width * fine, height * fine))
    pen = ImageDraw.Draw(image)
    for kind, tone, points in shapes:
        points = [round(value * fine) for value in points]
        paint = {"fill": rgb(tone), "outline": shade(tone, 0.3), "width": 5}
        if kind == "box":
            pen.rounded_rectangle(points, 4 * fine, **paint)
        elif kind == "dome":
            pen.chord(points, 180, 360, **paint)
        elif kind == "line":
            pen.line(points, rgb(tone), 6, "curve")
        else:
            {"oval": pen.ellipse, "shape": pen.polygon}[kind](points, **paint)
    return image.resize((width, height), Image.LANCZOS)


def head(tone, ears, view, snout):
    shapes = {"round": [("oval", tone, (9, 1, 25, 18)), ("oval", tone, (43, 1, 59, 18))],
              "long": [("shape", tone, (0, 20, 16, 26, 16, 40)), ("shape", tone, (68, 20, 52, 26, 52, 40))],
              "pointed": [("shape", tone, (10, 0, 28, 12, 13, 26)), ("shape", tone, (58, 0, 40, 12, 55, 26))]}.get(ears, [])
    shapes.append(("oval", tone, (11, 8, 57, 52)))
    if snout and view != "back":
        left, nose = (2, 3) if view == "side" else (23, 31)
        shapes += [("oval", "grey", (left, 34, left + 22, 50)), ("oval", "black", (nose, 35, nose + 6, 41))]
    return drawing(68, 54, *shapes)


def eyes(number, tone="ink"):
    width, height = ((4, 8), (6, 6), (7, 4), (5, 10))[number - EYES[0]]
    return drawing(30, 12, *[("oval", tone, (x - width / 2, 6 - height / 2, x + width / 2, 6 + height / 2)) for x in (7, 23)])


def crossed_eyes():
    return drawing(30, 12, *[("line", "ink", (x - 4, y, x + 4, 12 - y)) for x in (7, 23) for y in (2, 10)])


def mouth(number):
    curve = ((2, 3, 5, 6, 9, 6, 12, 3), (3, 5, 11, 5), (2, 6, 7, 3, 12, 6), (2, 5, 8, 6, 12, 2))[number - MOUTHS[0]]
    return drawing(14, 9, ("line", "blood", curve))


def cap(tone, view, crest=False):
    shapes = [("oval", tone, (2, 6, 50, 48))] if view == "back" and not crest else [("dome", tone, (2, 6, 50, 44))]
    if view == "side":
        shapes.insert(0, ("box", tone, (38, 18, 50, 38)))
    if crest:
        shapes += [("box", shade(tone, 1.3), (0, 21, 52, 27)), ("shape", "red", (26, 0, 31, 9, 21, 9))]
    return drawing(52, 50, *shapes)


def torso(tone, skin, view):
    arms = [("oval", skin, (0, 14, 11, 25)), ("oval", skin, (35, 14, 46, 25))]
    buckle = [] if view == "back" else [("oval", "gold", (19 + FACE_SHIFT[view], 21, 27 + FACE_SHIFT[view], 29))]
    return drawing(46, 36, *arms, ("box", tone, (7, 1, 39, 35)), ("box", "wood", (7, 22, 39, 28)), *buckle)


def sword(tone):
    return drawing(18, 56, ("shape", tone, (9, 0, 13, 7, 13, 41, 5, 41, 5, 7)), ("box", "wood", (6, 42, 12, 55)),
                   ("box", "bronze", (0, 39, 18, 45)))


def build(name, view):
    race, skin, ears = FIGURES[name]
    suffix, wolf = f"-{race}" if race else "", name == "wolf"
    figure = skeleton(f"{name}_{view}").slot("shadow", shadow(64, 22)).bone("body", y=32)
    boot = drawing(13, 20, ("box", skin if wolf else "wood", (0, 0, 13, 20)))
    for leg, x in (("leg1", -8), ("leg2", 8)):
        figure.slot(leg, x=x, y=-14, parent="body", shown=leg).attach(leg, leg, boot, y=-8)
    figure.slot("body", torso(skin if wolf else CLOTHES["default"], skin, view))
    head_slot = f"race-{view}-head" if race else "head"
    head_name = f"race-{view}-{race}-head" if race else "head"
    figure.slot(head_slot, {head_name: head(skin, ears, view, wolf)}, y=40, parent="body", shown=head_name)
    if view != "back":
        add_face(figure, view, suffix, head_slot, wolf)
    if not wolf:
        add_wardrobe(figure, view, suffix, head_slot, skin)
    figure.mounts(HEIGHT).slot("mount_fx1", x=-40, y=46).slot("mount_fx2", x=-30, y=46).bone("splash", x=-150, y=-20)
    add_walk(figure)
    if view == "side":
        add_fight(figure)
        add_pastimes(figure)


def add_face(figure, view, suffix, head_slot, wolf):
    x, tone = FACE_SHIFT[view], "yellow" if wolf else "ink"
    figure.slot("hero-eye", {f"hero-{view}{suffix}-eye-{n}": eyes(n, tone) for n in EYES}, x, -4, head_slot,
                f"hero-{view}{suffix}-eye-{EYES[0]}")
    figure.slot("eye", {f"race-{view}{suffix}-eye2": crossed_eyes()}, x, -4, head_slot)
    if not wolf:
        figure.slot("hero-mouth", {f"hero-{view}{suffix}-mouth-{n}": mouth(n) for n in MOUTHS}, x, -16, head_slot,
                    f"hero-{view}{suffix}-mouth-{MOUTHS[0]}")
    for part, parent, y in (("head", head_slot, -12), ("body", "body", 4)):
        stains = {f"blood/fx-blood-{part}-side-{n}": glow(10 + 5 * n, 8 + 4 * n, "blood") for n in range(1, 5)}
        figure.slot(f"fx_blood_{part}", stains | {"blood/fx-blood-harmonious": glow(18, 14, "stone")}, 9, y, parent)


def add_wardrobe(figure, view, suffix, head_slot, skin):
    for clothes, tone in CLOTHES.items():
        if clothes != "default":
            figure.skin(clothes, body=torso(tone, skin, view))
    hair = {f"helm/hero-{view}-helm{suffix}-{n}": cap(tone, view) for n, tone in HAIR_TONES.items()}
    helms = {f"helm/hero-{view}-{helm}": cap(tone, view, crest=True) for helm, tone in HELMS.items()}
    figure.slot("hero-helm", hair | helms, y=3, parent=head_slot, shown=next(iter(hair)))
    figure.slot("hero-weapon", x=22 if view == "back" else -22, y=-2, parent="body")
    for weapon, tone in WEAPONS.items():
        figure.attach("hero-weapon", f"weapon/hero-{view}-{weapon}", sword(tone), x=-5, y=20, rotation=-14)
    if view == "side":
        rod = drawing(130, 90, ("line", "wood", (128, 62, 12, 4)), ("line", "white", (12, 4, 4, 88)))
        figure.slot("prop", x=-22, y=-2, parent="body").attach("prop", "rod", rod, x=-62, y=16)
        figure.attach("prop", "mug", icon("🍺", 28), x=-4, y=6)
        figure.attach("prop", "snore", icon("💤", 30), x=34, y=78)


def stride(degrees=24):
    return sway(degrees, "leg1") + sway(-degrees, "leg2") + bob(3)


def stand(height=2):
    """Also undoes what a cut-off stride or swing has left."""
    return bob(height) + [line for bone in ("leg1", "leg2", "hero-weapon") for line in keys("rotate", bone, (0, 0))]


def swing(times=1):
    strokes = [((n + share) / times, angle) for n in range(times) for share, angle in ((0, 0), (0.25, 40), (0.5, -110))]
    return keys("rotate", "hero-weapon", *strokes, (1, 0))


def add_walk(figure):
    figure.clip("move", 0.5, stride, holding(None), events={"hero_move_left": 0.12, "hero_move_right": 0.37})
    figure.clip("idle", 1.6, stand, holding(None)).clip("idle2", 0.8, stand)
    figure.clip("happy", 0.5, hop(18))
    figure.clip("transform", 0.9, shake(8), pulse(1.25))


def add_fight(figure):
    hurt, fx, fx2, on_monster = ("attack_event_" + name for name in ("hurt", "skill_fx", "skill_fx2", "skill_fx_monster"))
    for n in (1, 2, 3):
        figure.clip(f"attack{n}", 0.5, lunge(-18 - 4 * n), swing,
                    events={"hero_attack_sound": 0.12, f"attack{n}_event_fx": 0.16, hurt: 0.24})
    blow = {fx: 0.15, fx2: 0.3, on_monster: 0.38, hurt: 0.4}
    figure.clip([f"attack{skill}" for skill in (2001, 2009, 2013, 2017, "2005_2")], 0.8, lunge(-36), swing, events=blow)
    figure.clip([f"attack{skill}" for skill in (2002, 2010, 2014)], 0.8, hop(10), swing, events=blow)
    figure.clip("attack2018", 0.6, pulse(1.12), events={fx: 0.3})
    figure.clip("attack2005_1", 1.5, keys("rotate", "hero-weapon", (0, 0), (0.1, 70), (0.9, 70), (1, 0)), events={fx: 0.05})
    for hits in range(1, 6):
        strokes = [(0.3 * n + 0.15, hurt) for n in range(hits)]
        figure.clip("attack2006" if hits == 3 else f"attack2006_{hits}batter", 0.3 * hits, lunge(-24), swing(hits),
                    events=[(0.02, fx), (0.05, fx2), *strokes])

    def lying(*shares):
        return (keys("rotate", "body", *zip(shares, (0, 85))) + keys("translate", "body", *zip(shares, ((0, 0), (10, -14)))))

    figure.clip("dead", 1.0, lying(0, 0.4), events={"change_expression": 0.1, "dead_event_ghost": 0.7})
    figure.clip("revive", 1.6, lying(0.9, 0.55), events={"change_expression": 0.8})


def holding(prop):
    """The hand holds a prop in place of the weapon, or with None the weapon again."""
    return keys("attachment", "prop", (0, prop)) + keys("color", "hero-weapon", (0, 0 if prop else 1))


def add_pastimes(figure):
    empty_handed = holding(None)
    for clip, seconds in (("move1_town", 0.5), ("move1_01_town", 0.9), ("move1_02_town", 0.7), ("move1_03_town", 0.5)):
        figure.clip(clip, seconds, stride, empty_handed)
    figure.clip(["idle1_town", "idle1_01_town", "idle1_bag"], 1.6, stand, empty_handed)
    figure.clip(["idle2_town", "idle1_02_town", "idle2_bag"], 1.0, swing)
    figure.clip(["idle1_03_town", "idle3_bag"], 0.8, hop(12)).clip("idle1_04_town", 1.2, sway(7))
    # Asleep on his feet, his sword put away: lying down would look like the fallen hero of the dungeon.
    figure.clip("sleep_town", 2.4, stand(1), holding("snore"))
    figure.clip("touchable", 0.6, pulse(1.1, "shadow"), blink(0.7, "hero-helm"))
    figure.clip("touchable_end", 0.6, pulse(1, "shadow"), blink(1, "hero-helm"))
    figure.clip("sit_idle", 2.0, stand(1), holding("mug"))
    figure.clip("sit_drink", 1.2, keys("translate", "prop", (0, (0, 0)), (0.3, (10, 20)), (0.7, (10, 20)), (1, (0, 0))))
    rod_angles = {"cast_idle": (1.6, 10, 12, 10), "cast_back": (0.4, 10, 90), "cast_back_idle": (0.8, 90, 94, 90),
                  "cast_forward": (0.4, 90, -10, 0), "fishing_idle": (1.6, 0, 2, 0), "fish_took": (0.3, -6, 4, -6),
                  "fish_took_1": (0.5, 0, -8, 0), "fish_took_2": (0.5, 0, -14, 0), "fish_lost": (0.7, 0, 50, 10),
                  "fish_catch": (0.9, 0, 70, 70, 10)}
    for clip, (seconds, *angles) in rod_angles.items():
        turn = keys("rotate", "prop", *[(index / (len(angles) - 1), angle) for index, angle in enumerate(angles)])
        figure.clip([clip, f"tolm_{clip}"], seconds, stand(1), holding("rod"), turn)


for figure_name in FIGURES:
    for view_name in ("back", "front", "side"):
        build(figure_name, view_name)
