"""Stock motions for clips. `on` names the bone or slot that moves; times are shares of the clip's length."""

CHANNELS = ("translate", "rotate", "scale", "color", "attachment")


def keys(channel, on, *timed_values):
    """Any motion, as (share, value) pairs.

    A value is (x, y) for "translate", degrees for "rotate", a factor or (x, y) for "scale", an opacity or "rrggbbaa" for
    "color", and a name or None for "attachment".
    """
    assert channel in CHANNELS, f"unknown channel {channel}"
    return [(channel, on, timed_values)]


def _even(channel, on, *values):
    return keys(channel, on, *[(index / (len(values) - 1), value) for index, value in enumerate(values)])


def bob(height=4, on="body"):
    return _even("translate", on, *[(0, height * share) for share in (0, 0.2, 0.8, 1, 0.8, 0.2, 0)])


def hop(height=14, on="body"):
    return _even("translate", on, *[(0, height * share) for share in (0, 0.75, 1, 0.75, 0)])


def lunge(x=28, y=0, on="body"):
    return keys("translate", on, (0, (0, 0)), (0.2, (-x / 5, -y / 5)), (0.45, (x, y)), (1, (0, 0)))


def shake(reach=6, on="body"):
    return _even("translate", on, *[(reach * share, 0) for share in (0, -1, 1, -0.6, 0.4, 0)])


def move(start, end, on="body"):
    return _even("translate", on, start, end)


def rise(height=50, on="body"):
    return move((0, 0), (0, height), on)


def sway(degrees=5, on="body"):
    return _even("rotate", on, 0, degrees, 0, -degrees, 0)


def spin(turns=1, on="body"):
    return _even("rotate", on, *[90 * turns * quarter for quarter in range(5)])


def pulse(factor=1.08, on="body"):
    return _even("scale", on, 1, factor, 1)


def pop(on="body"):
    return keys("scale", on, (0, 0.2), (0.25, 1.15), (0.4, 1))


def grow(start=0.3, end=1.3, on="body"):
    return _even("scale", on, start, end)


def shrink(on="body"):
    return grow(1, 0, on)


def fade_in(on="body"):
    return keys("color", on, (0, 0), (0.5, 1))


def fade_out(on="body"):
    return keys("color", on, (0.55, 1), (1, 0))


def blink(low=0.35, on="body"):
    return _even("color", on, 1, low, 1)


def flash(colour="ff6060ff", on="body"):
    return keys("color", on, (0, 1), (0.2, colour), (1, 1))


def fall(on="body"):
    return keys("rotate", on, (0, 0), (0.5, 85)) + fade_out(on)


def show(slot, attachment=None, at=0):
    return keys("attachment", slot, (at, attachment or slot))


def hide(slot, at=0):
    return keys("attachment", slot, (at, None))
