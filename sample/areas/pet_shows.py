"""The show of a new pet, which also greets each new level of the house."""

from areas.attributes import said
from kit import *

PET_SHOW = 1
HOUSE_LEVELS = range(1, 6)

table("petObtainPerform.plist", {PET_SHOW: {
    "type": 1, "bg_color": 100, "text_num": 2,
    "text": [said("Something stirs in the shell."), said("A new friend has hatched and will follow you anywhere.")],
}})
for level in HOUSE_LEVELS:
    frame_name = f"ui_home_level_{level}.png"
    sheet("home_global_ui", {frame_name: panel(120 + 16 * level, 90 + 12 * level, "wood", "🏠")})
    table("petObtainPerform.plist", {1000 + level: {
        "type": 2, "bg_color": 100, "text_num": 1, "text": [said(f"Your house has grown to level {level}.")],
        "image": frame_name,
    }})

sheet("pet_obtain_bg")
sheet("ui_pets_title_get")

reveal = skeleton("pet_huode", glow(320, 320, "gold", "✨"), y=60)
reveal.slot("rays", rays(420, 420, "gold"), y=60)
reveal.clip("before", 1.2, pop, grow(0.2, 1.2)).clip("after", 0.8, pulse(1.1)).clip("after_idle", 1.6, pulse(1.04))
skeleton("home_upgrade", rays(360, 360, "gold"), y=40).clip("idle", 1.6, pulse(1.06))
