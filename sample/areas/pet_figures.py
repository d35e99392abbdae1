"""The pets' skeletons and the effects of their blows and skills. A pet hurts only at the hurt event of its clips, and
its clip lengths pace its attacks."""

from areas.pet_tables import PETS
from kit import *

HURT = "attack_event_hurt"
SIZE = 64
VIEWS = ("back", "front", "side")
# The pet whose second skill strikes three times.
TRIPLE_STRIKER = 102

sheet("game_ui_battle", {"ui_pets_bean_01.png": disc(26, 26, "green", "🫘")})


def figure(name, emoji):
    pet = skeleton(name).slot("shadow", shadow(SIZE * 3 // 4, SIZE // 4)).slot("body", icon(emoji, SIZE), y=SIZE / 2)
    pet.skin("normal", body=icon(emoji, SIZE)).mounts(SIZE)
    pet.clip(["idle", "idle1"], 1.4, bob).clip("idle2", 0.8, hop, sway)
    pet.clip("move", 0.5, bob(6), events={"pet_move_left": 0.1, "pet_move_right": 0.35, "hero_move_left": 0.1,
                                          "hero_move_right": 0.35})
    pet.clip("happy", 0.8, hop(20)).clip("revive", 0.8, rise(20), fade_in).clip("dead", 0.7, fall)
    pet.clip("attack", 0.8, lunge(-24), events=[(0.35, HURT), (0.3, "pet_attack_sound")])
    pet.clip(["attack1", "attack3", "attack3_begin"], 1.0, lunge(-30), events=[(0.5, HURT), (0.4, "pet_attack1_sound")])
    strikes = (0.3, 0.6, 0.9) if name.startswith(f"pet_{TRIPLE_STRIKER}_") else (0.6,)
    pet.clip("attack2", 1.2, lunge(-30), shake, events=[(time, HURT) for time in strikes] + [(0.2, "pet_attack2_sound")])
    return pet


for pet_id, (_, emoji, _, _) in PETS.items():
    for view in VIEWS:
        figure(f"pet_{pet_id}_{view}", emoji)
for view in VIEWS:
    figure(f"pet_silver_seasa_{view}", "🐯")

for blow in ("effect_ice_spirit_attack_pugong", "effect_arson_candle_attack_pugong",
             "effect_diamond_apostle_attack_pugong"):
    effect(blow, "💥", "begin", 0.3)
for name, mark in (("effect_ice_spirit_attack1_xueqiu", "❄️"), ("effect_ice_spirit_attack2_sanlianji", "🧊"),
                   ("effect_chimera_rabbit_attack1_muci", "🌵"), ("effect_diamond_apostle_attack1_guangqiu", "🔆"),
                   ("effect_diamond_apostle_attack2_baoshiguangxian", "💎"), ("effect_weird_doll_attack1_fushidaji", "🧪"),
                   ("effect_weird_doll_attack2_fushitouzhi", "🫧"), ("effect_weird_doll_attack3_fushipentu", "☣️")):
    effect(name, mark, "begin", 0.5)
effect("effect_arson_candle_attack2_zhadan", "💣", {"begin": 0.3, "idle": 0.8, "end": 0.4})
effect("effect_arson_candle_attack3_qianghua", "🔥", {"begin": 0.8})
