"""The bag screen with its equipment tab, and the popup that describes goods."""

from kit import *

sheet("general_ui_unknownItemPanel", {"ui_generalpanel_bg_01.png": panel(320, 420, "parchment")})
