"""The task chains of the town's four NPCs."""

from kit import *

table("missionIndex.plist", {npc: {} for npc in range(1, 5)})
