"""How strength grows with depth: the floor, counted on through the difficulties from 1 to 400.

The skills of the bosses deal fixed amounts, from hundreds on the first difficulty to tens of thousands on the last. So
below floor 30 a surge multiplies the fighting values of hero, equipment, monsters and traps alike.
"""

from itertools import pairwise

GENTLE_DEPTH = 30
SURGES = {0: 1, GENTLE_DEPTH: 1, 80: 4.5, 100: 5, 200: 8, 220: 11, 300: 40, 400: 75, 1000: 300}
# Where the experience of the monsters on the way takes a hero.
HERO_LEVELS = {0: 1, GENTLE_DEPTH: 16, 100: 50, 200: 80, 300: 108, 400: 135, 1000: 150}


def along(points, x):
    """Straight lines between the points, and level beyond the last."""
    for (left, low), (right, high) in pairwise(points.items()):
        if x <= right:
            return low + (high - low) * (x - left) / (right - left)
    return high


def surge(depth):
    return along(SURGES, depth)


def level_at(depth):
    return along(HERO_LEVELS, depth)


def surge_of_hero(level):
    return surge(along({level: depth for depth, level in HERO_LEVELS.items()}, min(level, HERO_LEVELS[400])))


def surge_of_gear(level):
    """Equipment gains a level every ten floors."""
    return surge(10 * level)
