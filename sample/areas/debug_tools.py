"""The developers' tools: the cheat panel, the test settings list, the operators' console and the light try-out."""

from kit import *
from kit.formats import property_list

# The light try-out: a lit room seen through the veil, under the walls.
picture("light_foreground.png", backdrop(640, 1136, "moss", "🕯️", indoors=True))

# The test settings list: its switch, and the settings that a developer's build shows in it.
sheet("controlswitch_res.plist", {
    "switch-mask.png": plate(120, 44, "white"),
    "switch-on.png": fill(120, 44, "green"),
    "switch-off.png": fill(120, 44, "grey"),
    "switch-thumb.png": disc(44, 44, "silver"),
})
raw_file("TestConfig_Tolm.plist", property_list({"showFloorNumbers": False, "startFloor": 1, "monsterSpeed": 100}))
raw_file("TestConfig_Town.plist", property_list({"skipComics": True, "startGold": 0, "greeting": "hello"}))
