"""The tavern's screens: the list of races, a race's detail with its recruiting, and the welcome of a new race."""

from kit import *

texts({
    540001: "The Tavern",
    540002: "In use",
    540003: "Talents",
    540005: "Survival", 540006: "Utility",
    540010: "Choose who goes down",
    540013: "You have not been deep enough yet.",
    521254: "Legendary",
    521258: "Take off the goblin's second set before you change.",
    521259: "Go down as this hero from now on?",
    3960201: "Attack",
})

QUALITY_TONES = ("stone", "blue", "purple", "orange", "red")
CARD = (222, 316)

sheet("race.plist", {
    **{f"ui_tavern_box_0{n + 1}.png": panel(*CARD, "parchment", rim=tone).add(plate(200, 190, "sand").fade(0.6), y=52)
       for n, tone in enumerate(QUALITY_TONES)},
    "ui_tavern_bg.png": panel(574, 1180, "leather"),
    "ui_tavern_black.png": fill(574, 170, "black", 0.8),
    "ui_tavern_bg_04.png": panel(560, 660, "parchment").add(plate(440, 210, "sand"), 3, -95),
    **{f"ui_tavern_sign_0{n}.png": disc(40, 40, tone, mark)
       for n, tone, mark in ((1, "red", "⚔️"), (2, "green", "🛡️"), (3, "blue", "✨"))},
    "ui_tavern_schedule_bg.png": plate(214, 26, "ink"),
    **{f"ui_tavern_schedule_0{n}.png": bar(206, 18, tone) for n, tone in ((1, "red"), (2, "green"), (3, "blue"))},
})
sheet("race_btn.plist", {
    "ui_arrow_btn_setoff.png": button(150, 50, "gold", "Choose"),
    "ui_arrow_btn_recruit_02.png": button(150, 50, "green", "Recruit"),
    # The price stands on the left: its icon 54 from the left edge and its count 23 further, up to four digits.
    "ui_arrow_btn_recruit.png": button(250, 56, "green").add(caption("Recruit", 96, 40, "white"), 62),
    "ui_arrow_btn_story.png": button(110, 44, "wood", "📜 Story"),
    "ui_arrow_left.png": arrow(40, 50, "gold", "left"),
    "ui_arrow_right.png": arrow(40, 50, "gold", "right"),
})
picture("ui_tavern_up.png", frame(466, 780, "bronze", 6))

# The glow of the two best boxes: one clip behind the box, one over it.
glows = skeleton("ui_tavern_box_05")
for shine, tone in (("chengse", "orange"), ("red", "red")):
    glows.slot(f"{shine}_back", {f"{shine}_back": glow(*CARD, tone)})
    glows.slot(f"{shine}_front", {f"{shine}_front": frame(CARD[0] - 8, CARD[1] - 8, tone, 3)})
    glows.clip(f"{shine}_di", 1.6, show(f"{shine}_back"), pulse(1.04, f"{shine}_back"))
    glows.clip(f"{shine}_shang", 1.2, show(f"{shine}_front"), blink(0.4, f"{shine}_front"))

# The welcome: a burst, then the new race stands in its light.
welcome = skeleton("hero_huode", rays(420, 420, "gold"), y=40).slot("banner", banner(300, 60, "blood"), y=-37)
welcome.clip("before", 1.0, grow(0.2, 1.1)).clip("after", 0.6, pulse(1.1)).clip("after_idle", 3.0, spin(0.1), pulse(1.03))
