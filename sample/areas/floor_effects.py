"""What the hero sees when an item points out a chest or clears the traps around him."""

from kit import *

effect("effect_boxshow_2020", "🧭", "trigger", 1.0, events={"boxshow": 0.7})
effect("effect_remove_2022", "🔧", "trigger", 1.4, events={"remove_trap": 1.0})
effect("fx_wallbreak", "💥", "fx_wallbreak", 0.5)
skeleton("effect_boxshow_2020_map", ring(56, 56, "gold")).clip("trigger", 0.8, pulse)
