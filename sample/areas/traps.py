"""One trap of every kind of effect, in a strength for each stretch of twenty floors and each difficulty."""

from areas.growth import surge
from kit import *

INSTANT, STANDING, PER_STEP, DARKNESS, CONFUSION = range(1, 6)
FIRE, WOOD, DARK, PHYSICAL = 1, 3, 5, 6
SPIKES, DARTS, POISON, THORNS, MIST, SPORES, BOMB, SLIME = 1, 2, 4, 6, 7, 11, 12, 14
HALL_TRAP = 97101
TIERS = range(20)


def trap_type(skin, effect_type, damage_type, **changes):
    return {"skin": f"trap_{skin}", "effect_type": effect_type, "damage_type": damage_type, "trigger": True,
            "repeat": True, "relation": 0, "bound": 1, "removable": True, "not_hide": True} | changes


TYPES = {
    SPIKES: trap_type("spikes", INSTANT, PHYSICAL),
    DARTS: trap_type("darts", INSTANT, PHYSICAL, repeat=False, not_hide=False),
    POISON: trap_type("poison", STANDING, WOOD),
    THORNS: trap_type("thorns", PER_STEP, PHYSICAL, repeat=False),
    MIST: trap_type("mist", DARKNESS, DARK, bound=3, removable=False),
    SPORES: trap_type("spores", CONFUSION, WOOD, repeat=False, onGround=False, skinOffset="(0,-10)"),
    BOMB: trap_type("bomb", INSTANT, FIRE, repeat=False, triggerRange="(3,3)", damageRange="(3,3)", triggerDelay=1.0),
    SLIME: trap_type("poison", STANDING, WOOD, relation=1008, bound=3, removable=False),
}
FIRST_FLOORS = {SPIKES: 3, DARTS: 6, POISON: 11, THORNS: 14, BOMB: 17, SPORES: 23, MIST: 26}


def trap_id(kind, tier):
    return 11000 + 100 * tier + kind


def traps_on(floor, difficulty):
    """The elements of a floor: two of the kinds known by then, and the slime's puddle."""
    tier = 5 * (difficulty - 1) + (floor - 1) // 20
    known = [kind for kind, first in FIRST_FLOORS.items() if first <= floor]
    kinds = [known[(floor + i) % len(known)] for i in range(2) if known] + [SLIME]
    return {trap_id(kind, tier): {"min": 1, "max": 1 + floor // 40} for kind in kinds}


def trap(kind, tier, harder=False):
    hit = round((8 + 9 * (tier + harder)) * surge(20 * tier + 10))
    value1, value2 = {INSTANT: (hit, 0), STANDING: (hit // 3, 1), PER_STEP: (hit // 4, 4), DARKNESS: (0, 1),
                      CONFUSION: (5, 5)}[TYPES[kind]["effect_type"]]
    return {"type": kind, "value1": value1, "value2": value2, "heroeffect": 0, "monsterseffect": 0}


table("triggerType.plist", TYPES)
for suffix in ("", "_dl", "_el"):
    table(f"triggerObject{suffix}.plist",
          {trap_id(kind, tier): trap(kind, tier, harder=bool(suffix)) for tier in TIERS for kind in TYPES}
          | {HALL_TRAP: trap(SPIKES, 0)})

for skin, picture_of_it in {
    "spikes": plate(60, 60, "stone").add(icon("🔱", 44)),
    "darts": plate(44, 44, "stone").fade(0.45),
    "poison": glow(76, 60, "green").add(icon("🫧", 32)),
    "thorns": icon("🌵", 44),
    "mist": glow(110, 110, "purple"),
    "spores": icon("🍄", 52),
    "bomb": icon("💣", 48),
}.items():
    figure = skeleton(f"trap_{skin}", picture_of_it)
    figure.clip(["idle", "idle1", "idle2", "idle3", "idle4"], 1.6, pulse)
    figure.clip("warning", 0.25, blink)
    figure.clip("trigger", 0.5, hop, flash)
    figure.clip("trigger_effect", 0.5, pop, fade_out)
