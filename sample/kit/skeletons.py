"""Skeletons, described part by part. Several modules may add to one skeleton."""

from .art import Art
from .catalogue import Entries
from .motions import fade_out, pop, pulse
from .styles import glow

BODY = "body"
BONE_CHANNELS = ("translate", "rotate", "scale")
AT_REST = {"translate": (0, 0), "rotate": 0, "scale": 1, "color": 1}
LOOPING_WORDS = ("idle", "loop", "during")

skeletons = {}


class Skeleton:
    def __init__(self, name):
        self.name = name
        self.atlases = set()
        self.skins = {"default": None}
        self.bones, self.slots, self.attachments, self.clips = (
            Entries(f"{name}.json {kind}") for kind in ("bone", "slot", "attachment", "clip"))
        self.bones["root"] = {}
        self.bones.origins["root"] = "skeletons.py"

    def bone(self, name, x=0, y=0, parent="root", rotation=0, scale=1):
        assert parent in self.bones, f"{self.name}: no bone {parent}"
        self.bones.define(name, {"parent": parent, "x": x, "y": y, "rotation": rotation, "scaleX": scale, "scaleY": scale})
        return self

    def slot(self, name, art=None, x=0, y=0, parent="root", shown=None, color="ffffffff"):
        """A slot on a bone of the same name, in front of the earlier ones.

        `art` is one picture, which takes the slot's name and is shown, or {name: picture}, of which `shown` is shown.
        """
        if name not in self.bones:
            self.bone(name, x, y, parent)
        arts = {name: art} if isinstance(art, Art) else art or {}
        if shown is None and isinstance(art, Art):
            shown = name
        self.slots.define(name, {"bone": name, "color": color} | ({"attachment": shown} if shown else {}))
        for attachment, picture in arts.items():
            self.attach(name, attachment, picture)
        return self

    def attach(self, slot, name, art, x=0, y=0, skin="default", rotation=0, scale=1):
        if slot not in self.slots:
            self.slot(slot)
        place = {"x": x, "y": y, "rotation": rotation, "scaleX": scale, "scaleY": scale}
        return self._attach(skin, slot, name, {"type": "picture", "frame": art} | place)

    def skin(self, name, arts=None, /, **more_arts):
        """A skin that gives slots other pictures: skin("2", body=icon(...))."""
        self.skins[str(name)] = None
        for slot, art in ((arts or {}) | more_arts).items():
            self.attach(slot, self.slots.get(slot, {}).get("attachment", slot), art, skin=name)
        return self

    def box(self, name, width, height, x=0, y=0, parent="root", slot=None):
        """A hit box centred on x, y, in a slot of its own name unless another is given."""
        slot = slot or name
        if slot not in self.slots:
            self.slots.define(slot, {"bone": parent, "attachment": name})
        return self._attach("default", slot, name, {"type": "box", "x": x, "y": y, "width": width, "height": height})

    def mounts(self, height):
        """The slots that effects hang on, for a role of this height standing on the origin."""
        return self.slot("mount_bottom").slot("mount_center", y=height / 2).slot("mount_icon", y=height)

    def clip(self, names, duration, *motions, events=()):
        """`events` is {name: seconds} or a list of (seconds, name) or (seconds, name, int or float or text)."""
        timelines = [timeline for motion in motions for timeline in (motion() if callable(motion) else motion)]
        timed = [(time, name) for name, time in events.items()] if isinstance(events, dict) else list(events)
        for name in [names] if isinstance(names, str) else names:
            self.clips.define(name, (duration, timelines, timed))
        return self

    def _attach(self, skin, slot, name, attachment):
        self.skins[str(skin)] = None
        self.attachments.define(f"{skin}/{slot}/{name}", (str(skin), slot, str(name), attachment))
        return self

    def frames(self):
        arts = [attachment["frame"] for *_, attachment in self.attachments.values() if "frame" in attachment]
        return {_frame_name(art): art for art in arts}

    def document(self):
        skins = {name: {} for name in self.skins}
        for skin, slot, name, attachment in self.attachments.values():
            named = {"frame": _frame_name(attachment["frame"])} if "frame" in attachment else {}
            skins[skin].setdefault(slot, {})[name] = attachment | named
        return {"bones": [{"name": name} | bone for name, bone in self.bones.items()],
                "slots": [{"name": name} | slot for name, slot in self.slots.items()],
                "skins": skins,
                "clips": {name: self._clip_document(*clip) for name, clip in self.clips.items()}}

    def _clip_document(self, duration, timelines, events):
        clip = {"duration": duration, "bones": {}, "slots": {}, "events": [_event(*event) for event in events]}
        clip["events"].sort(key=lambda event: event["time"])
        for channel, target, timed_values in timelines + self._body_resets(timelines):
            group, known = ("bones", self.bones) if channel in BONE_CHANNELS else ("slots", self.slots)
            if target in known:
                line = clip[group].setdefault(target, {}).setdefault(channel, [])
                line += [{"time": round(share * duration, 4)} | _key(channel, value) for share, value in timed_values]
                line.sort(key=lambda key: key["time"])
        return clip

    def _body_resets(self, timelines):
        """A clip that moves the body also undoes what other clips leave behind on it, such as a fade."""
        def body_channels(lines):
            return {channel for channel, target, _ in lines if target == BODY and channel in AT_REST}

        own = body_channels(timelines)
        used = body_channels(line for _, lines, _ in self.clips.values() for line in lines)
        return [(channel, BODY, [(0, AT_REST[channel])]) for channel in sorted(used - own)] if own else []


def _frame_name(art):
    return art.key[:12]


def _key(channel, value):
    if channel == "rotate":
        return {"angle": value}
    if channel == "attachment":
        return {"name": value}
    if channel == "color":
        return {"color": value if isinstance(value, str) else f"ffffff{round(value * 255):02x}"}
    x, y = value if isinstance(value, (tuple, list)) else (value, value)
    return {"x": x, "y": y}


def _event(time, name, *values):
    fields = {int: "int", float: "float", str: "text"}
    return {"time": time, "name": name} | {fields[type(value)]: value for value in values}


def skeleton(name, figure=None, x=0, y=0, atlas=None):
    """The skeleton <name>.json; a figure becomes its bone and slot "body", centred on x, y."""
    name = name.removesuffix(".json")
    if name not in skeletons:
        skeletons[name] = Skeleton(name)
    result = skeletons[name]
    result.atlases.add((atlas or name).removesuffix(".atlas"))
    return result.slot(BODY, figure, x, y) if figure else result


def effect(name, figure, clips="trigger", duration=0.6, events=(), y=0, atlas=None):
    """A figure (a picture, or an emoji in a glow) that pops up and fades in each clip, or pulses in idle and loop clips.

    `clips` is a name, a list of names or {name: duration}.
    """
    result = skeleton(name, figure if isinstance(figure, Art) else glow(140, 140, "gold", figure), y=y, atlas=atlas)
    lengths = clips if isinstance(clips, dict) else dict.fromkeys([clips] if isinstance(clips, str) else clips, duration)
    for clip, length in lengths.items():
        if any(word in clip for word in LOOPING_WORDS):
            result.clip(clip, length, pulse)
        else:
            result.clip(clip, length, pop, fade_out, events=events)
    return result
