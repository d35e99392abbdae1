"""The effects around the hero. Several rules wait for their events or for their end."""

from kit import *

BODY_HEIGHT = 48

sheet("general_ui_symbol.plist", {f"symbol_gaming_{name}.png": icon(mark, 32) for name, mark in {
    "maxhp": "❤️", "hp": "❤️", "maxmp": "💧", "mp": "💧", "atk": "⚔️", "def": "🛡️", "int": "🔮", "xp": "⭐"}.items()})

WEAPON_FLASHES = [f"fx_{kind}_attack{n}" for kind in (1, 2, 3) for n in (1, 2, 3)] + ["fx_2005_2", "fx_2009", "fx_2017"]
effect("fx_weapon", rays(90, 90, "white", 5), WEAPON_FLASHES, 0.25)
effect("fx_wolf_weapon", rays(90, 90, "red", 3), WEAPON_FLASHES, 0.25)
effect("fx_weapon_monster", "💥", ["animation1", "animation1_harmonious"], 0.3)

effect("effect_bloodkill_2001", glow(120, 120, "blood", "🩸"), ["trigger", "trigger_harmonious"], 0.5)
effect("effect_heal_2002", glow(140, 140, "green", "✨"), y=BODY_HEIGHT)
effect("effect_beatback_2005", glow(100, 100, "ice", "🛡️"), {"idle": 1.4, "trigger": 0.3})
effect("effect_wind_2006", glow(150, 150, "teal", "🌪️"), y=BODY_HEIGHT)
for hits in (1, 2, 4, 5):
    effect(f"effect_rune_2006_{hits}batter", rays(110, 110, "teal", 2 + hits), duration=0.3 * hits)
effect("effect_skillready", ring(130, 60, "gold"), duration=0.4)
effect("effect_skillready_02", glow(80, 80, "blue"), duration=0.4)
effect("effect_energyball_2010", glow(90, 90, "blue", "🔵"), duration=0.3)
effect("effect_energybomb_2010", glow(160, 160, "blue", "💥"), duration=0.4)
effect("effect_angry_2013", glow(130, 130, "red", "💢"), duration=0.5)
effect("effect_magic_2014", glow(160, 160, "purple", "⚡"), duration=0.5)
effect("effect_crit_2017", rays(150, 150, "orange"), duration=0.4, y=BODY_HEIGHT)
effect("effect_suit_meteor", glow(150, 150, "orange", "☄️"), events={"attack_event_hurt": 0.3})

for name, tone in (("effect_shield", "ice"), ("effect_chimera_rabbit_buff_attack1_dun", "pink"),
                   ("effect_chimera_rabbit_buff_attack2_dun", "gold")):
    bubble = skeleton(name, ring(124, 124, tone, 3), y=BODY_HEIGHT)
    bubble.clip("begin", 0.25, pop).clip("idle", 1.2, pulse(1.05)).clip("end", 0.25, grow(1, 1.3), fade_out)
for tone in ("red", "yellow", "purple"):
    skeleton(f"effect_runes_{tone}", ring(100, 44, tone)).clip("trigger", 1.0, pulse).clip("end", 0.3, shrink)

healing = skeleton("fx_buff_hp", glow(110, 130, "red"), y=BODY_HEIGHT, atlas="fx_hero_buff_hp")
healing.skin("blood", body=glow(110, 130, "red")).skin("magic", body=glow(110, 130, "blue"))
healing.clip("fx_buff_blood_back", 0.6, pop, fade_out).clip("fx_buff_blood_cover", 0.6, rise(50), shrink, fade_out)

level_up = skeleton("fx_buff_levelup", rays(200, 200, "gold"), y=80, atlas="fx_hero_buff_leveup")
for skin in ("1", "2"):
    level_up.skin(skin, body=rays(200, 200, "gold").add(caption("LEVEL UP", 170, 40), y=78))
level_up.clip("fx_buff_levelup", 1.1, pop, rise(30), fade_out)

skeleton("fx_hero_ghost", icon("👻", 64), y=20).clip("ghost-idle1", 1.4, rise(80), fade_out, events={"dead_countdown": 1.0})
effect("fx_hero_revival", rays(190, 190, "white"), "fx-hero-revival-cover", 0.7, y=30)
effect("fx_transform", glow(190, 190, "purple", "🌕"), "transform", 0.9, y=BODY_HEIGHT)
effect("effect_allmap_111", glow(130, 130, "ice", "👁️"), duration=1.0, events={"remove_trap": 0.4})

for name, tone in (("effect_imove_2023", "blue"), ("effect_freemove_2024", "purple")):
    portal = skeleton(name, glow(130, 170, tone, "🌀"), y=BODY_HEIGHT)
    portal.clip("trigger", 0.7, pop, fade_out, events={"hero_disappear": 0.3})
    portal.clip("trigger2", 0.6, pop, fade_out, events={"hero_appear": 0.1})

trail = skeleton("event_move_speed_up", glow(56, 40, "white", "💨"))
for way, behind in {"up": (0, -14), "down": (0, 60), "right": (-44, 16), "left": (44, 16)}.items():
    place = keys("translate", "body", (0, behind))
    trail.clip(f"{way}_start", 0.15, place, fade_in).clip(way, 0.3, place, blink(0.5)).clip(f"{way}_end", 0.2, place, fade_out)
