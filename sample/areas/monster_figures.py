"""The monsters' skeletons. A monster strikes at the hurt event of its clip and again when the clip ends, so these
lengths are its attack speed. Figures face left, where the hero stands."""

from areas.chests import GOLDEN, coffer
from areas.monsters import BOSSES, CHEST, KINDS
from kit import *

HURT = "attack_event_hurt"
BRANCHED = (1018, 1034, 1060)
SIZE, BOSS_SIZE = 78, 190
FIRE, WATER, WOOD, LIGHT, DARK = ("orange", "🔥"), ("blue", "💧"), ("green", "🌿"), ("yellow", "☀️"), ("purple", "🌑")


def orb(tone, mark):
    return disc(72, 72, tone, mark)


def standing(name, figure, size):
    return skeleton(name).slot("shadow", shadow(size * 4 // 5, size // 4)).slot("body", figure, y=size / 2).mounts(size)


def monster(kind):
    disguise = blank(SIZE).add(coffer(*GOLDEN), y=-8)
    figure = standing(f"monster_{kind.look}", disguise if kind.look == CHEST else icon(kind.mark, SIZE), SIZE)
    awake, asleep = show("shadow"), keys("color", "body", (0, 0)) + hide("shadow")
    if kind.look == CHEST:
        figure.slot("teeth", icon("😬", 34), y=-8, parent="body")
        awake, asleep = show("teeth"), hide("teeth")
    figure.clip("hide", 1.0, asleep)
    figure.clip("trigger", 0.5, pop, awake)
    figure.clip("idle1", 1.4, bob, awake).clip("idle2", 0.8, hop, sway).clip("idle3", 0.7, bob(2), awake)
    figure.clip("attack", kind.speed, lunge(-26), events={HURT: 0.45 * kind.speed})
    figure.clip("dead", 0.7, fall, hide("shadow", at=0.5), hide("teeth"))
    if kind.id in BRANCHED:
        lair = skeleton(f"monster_{kind.look}_branch", ring(110, 44, "moss"))
        lair.clip(["idle1", "idle2", "idle3"], 1.4, pulse).clip("dead", 0.7, grow(1, 0.7))


def boss(kind):
    name = kind.look.removeprefix("boss_")
    figure = standing(f"monster_{kind.look}", icon(kind.mark, BOSS_SIZE), BOSS_SIZE)
    figure.clip(["idle1", "idle3", "idle4"], 1.8, bob(6)).clip("idle2", 1.0, sway)
    figure.clip(["begin1", "begin2"], 1.0, pop)
    figure.clip("dead", 2.0, shake(10), fade_out, hide("shadow", at=0.7), events={"dead_event_shake": 1.2})

    room = skeleton(f"fx_{name}_room", ring(340, 150, "blood", 4))
    room.clip(["idle1", "idle2", "change2"], 2.4, blink(0.6)).clip("obj_idle", 2.4, pulse(1.03))
    room.clip(["trigger", "obj_happy", "change1", "back"], 0.6, pulse(1.2)).clip("obj_dead", 1.5, fade_out)
    if name != "nobody":
        effect(f"fx_{name}_rockfall", "🪨", "fx_1", 1.0, y=160)
    return figure


def blows(figure, *clips):
    figure.clip(clips, 1.4, lunge(-50), events={HURT: 0.63})


def spells(figure, *clips):
    figure.clip(clips, 1.4, hop(30), flash, events=[(0.7, "attack_event_boss_skill_fx1"), (0.7, HURT),
                                                    (0.7, "attack_event_fx", "fx_weapon_monster")])


def skills(count):
    return [f"skill{number}" for number in range(1, count + 1)]


for kind in KINDS.values():
    if not kind.is_boss:
        monster(kind)

idol, worm, kraken, satan, nobody, chimera, master, awar, thor, azathoth = (boss(KINDS[number]) for number in BOSSES)

for figure in (idol, worm, kraken, satan):
    blows(figure, "attack")
for figure, count in ((idol, 1), (worm, 1), (kraken, 1), (satan, 3), (nobody, 8), (chimera, 3), (master, 5), (awar, 2),
                      (thor, 1)):
    spells(figure, *skills(count))

kraken.skin("a", body=icon("🦑", BOSS_SIZE)).skin("b", body=icon("🦑", BOSS_SIZE).tint("red").add(icon("💢", 56), x=55, y=60))
kraken.clip("red", 0.8, flash).clip("wild", 0.6, shake(12), events={"attack_event_boss_skill_fx2": 0.3})

nobody.attach("body", "unmasked", icon("👤", BOSS_SIZE).tint("purple"))
nobody.clip("change", 1.2, pop, show("body", "unmasked")).clip("back", 0.8, pop, show("body"))

for number, element in enumerate((FIRE, WATER, WOOD, DARK, LIGHT), 1):
    master.skin(number, body=icon("🧙", BOSS_SIZE).add(orb(*element), x=-55, y=55))
master.clip("change", 1.0, spin, events={"attack_event_boss_skill_fx3": 0.5})

blows(chimera, "skill1_harmonious")
awar.clip("wild", 0.8, shake(12), flash)
blows(thor, "attack1")

# Once its finishing blow is armed, any hurt event deals it. So in its own shape it strikes at once, and the finishing
# blow leaves the hero time for the last tenth of its hit points.
azathoth.clip("attack1", 1.4, keys("translate", "body", (0, (0, 0)), (0.04, (-50, 0)), (0.5, (0, 0))), events={HURT: 0.05})
azathoth.clip("skill1", 1.4, flash, shake(10), events=[(0.05, "attack_event_boss_skill_fx1"), (0.05, HURT)])
azathoth.clip("skill4", 8.0, grow(1, 1.5), blink, events=[(7.6, "attack_event_boss_skill_fx1"), (7.6, HURT)])
blows(azathoth, "attack_a", "attack_b", "attack_c")
spells(azathoth, "skill2", "attack2002_2", *(f"attack{skill}" for skill in (2001, 2002, 2006, 2009, 2013, 2014, 2015)))
for stage, mark in enumerate(("🤺", "🥷", "🧙", "👁️"), 1):
    azathoth.attach("body", f"stage{stage}", icon(mark, BOSS_SIZE))
    azathoth.clip(f"change{stage}", 1.0, pop, show("body", f"stage{stage}"))
SOULS = {f"soul{number}": orb(*element) for number, element in enumerate((FIRE, WATER, WOOD, LIGHT, DARK), 1)}
azathoth.slot("soul", SOULS, x=-75, y=BOSS_SIZE - 40)
for number, soul in enumerate(SOULS, 1):
    rises, strikes, sinks = (f"skill3_{number}_0{part}" for part in (1, 2, 3))
    azathoth.clip(rises, 0.8, show("soul", soul), pop(on="soul")).clip(strikes, 1.4, blink, pulse(1.3, on="soul"))
    azathoth.clip(sinks, 0.8, hide("soul"), shake(12))
    skeleton("fx_azathoth_room").clip([rises, sinks], 0.8, pulse(1.25)).clip(strikes, 1.4, blink)
skeleton("fx_azathoth_room").clip("skill4", 8.0, pulse(1.5))

elite = skeleton("effect_elitemonster").slot("aura", glow(130, 130, "gold"), y=36).slot("crown", icon("👑", 30), y=SIZE + 10)
for number, part, other in ((1, "crown", "aura"), (2, "aura", "crown")):
    elite.clip(f"idle{number}", 1.2, pulse(on=part), hide(other)).clip(f"end{number}", 0.5, fade_out(on=part), hide(other))

for name, tone, mark in (("firesword", "orange", "🗡️"), ("poisonburst", "green", "🫧"), ("woundtear", "blood", "🩸")):
    effect(f"effect_suit_{name}", glow(130, 130, tone, mark), duration=0.5, events={HURT: 0.2})
