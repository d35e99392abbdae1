"""The ornaments that dress the walls and the ground of each map style."""

from kit import *

WALL, GROUND = 0, 1
# By style: what lies on the ground, and what hangs on the walls.
LOOKS = dict(enumerate(["🦴🪨🕸⛓", "🌿🍂🌱🍃", "🐚🦴🏺📜", "❄🧊🕸⛓", "🪨🦴🔥⛓"] * 2, start=1))
TALL_GRASS, DREAM_LIGHT = 901, 902


def ornaments(style):
    """Two for the ground and two for the walls, by id."""
    objects = {}
    for number, emoji in enumerate(LOOKS[style]):
        kind, suffix = (GROUND, "f") if number < 2 else (WALL, "w")
        name = f"map{style}_ornament{number}.png"
        sheet(f"map{style}_obj_{suffix}.plist", {name: icon(emoji, 30).fade(0.55)})
        objects[10 * style + number] = {"name": name, "type": kind, "probability": 18,
                                        "offset": "(14,-12)" if kind == GROUND else "(0,-12)"}
    return objects


BY_STYLE = {style: ornaments(style) for style in LOOKS}
OBJECTS = {key: entry for objects in BY_STYLE.values() for key, entry in objects.items()} | {
    TALL_GRASS: {"name": "ornament_grass", "type": GROUND, "probability": 10, "trigger": True, "repeat": True,
                 "onGround": True}}


def spawn(first, last, objects, atlases=True):
    return {"startLevel": first, "endLevel": last, "objects": objects, "useGroundObjectAtlas": atlases,
            "useWallObjectAtlas": atlases}


def world(first_style):
    return {"spawn": [spawn(20 * i + 1, 20 * i + 20, [*BY_STYLE[first_style + i], TALL_GRASS]) for i in range(5)],
            "object": OBJECTS}


for name, first_style in {"1": 1, "2": 1, "3": 6, "4": 6, "1_dl": 1, "2_dl": 6}.items():
    table(f"mapObject_{name}.plist", world(first_style))
table("mapObject_dl.plist", {
    "spawn": [{"startLevel": 1, "endLevel": 100, "objects": [DREAM_LIGHT]}],
    "object": {DREAM_LIGHT: {"name": "ornament_dreamlight", "type": GROUND, "probability": 20, "trigger": True}}})
table("dailyDungeonMapObject_role.plist", {
    "spawn": [spawn(1, 5, {style: list(objects) for style, objects in BY_STYLE.items()}, [True] * len(BY_STYLE))],
    "object": OBJECTS})

grass = skeleton("ornament_grass", icon("🌾", 36).fade(0.7))
grass.clip("idle", 2.4, sway)
grass.clip("trigger", 0.4, shake)

light = skeleton("ornament_dreamlight", glow(40, 40, "pink"))
light.clip("idle", 2.0, pulse)
light.clip("trigger", 0.5, rise, fade_out)
