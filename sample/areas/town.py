"""The town around its buildings: the sky, the menus, the wealth bar and the notices."""

from areas.town_art import stars, wash
from kit import *

# The sky of the day's six parts, each from the top down, and how bright its stars are.

SKIES = [(((86, 140, 214), (168, 204, 236), (255, 222, 180)), 0), (((58, 130, 220), (130, 194, 242), (214, 238, 250)), 0),
         (((66, 128, 204), (150, 196, 230), (250, 232, 190)), 0), (((70, 66, 140), (214, 116, 128), (255, 190, 110)), 0.3),
         (((12, 14, 44), (34, 40, 96), (84, 70, 136)), 1), (((14, 22, 56), (40, 66, 118), (132, 120, 160)), 0.8)]

sky = skeleton("weather_sky")
for period, (tones, _) in enumerate(SKIES, 1):
    sky.slot(f"sky{period}", shown="sky").attach(f"sky{period}", "sky", wash(68, 120, *tones, tones[-1]), scale=10)
sky.slot("stars", stars(640, 620), y=258)


def sky_change(before, after):
    """A later sky lies over an earlier one, so only the upper of the two has to fade."""
    def opacity(period, shown):
        return 1 if period in (shown, min(before, after)) else 0

    fades = [keys("color", f"sky{period}", (0, opacity(period, before)), (1, opacity(period, after))) for period in range(1, 7)]
    return *fades, keys("color", "stars", (0, SKIES[before - 1][1]), (1, SKIES[after - 1][1]))


for period in range(1, 7):
    sky.clip(f"idle{period}", 1, *sky_change(period, period)).clip(f"transform{period}", 3, *sky_change(period, period % 6 + 1))

bodies = skeleton("weather_sun_moon").slot("halo", rays(330, 330, "yellow"), 40, 1410)
bodies.slot("body", {"sun": icon("🌞", 130), "moon": icon("🌛", 110)}, 40, 1410)
for body, light in (("sun", 0.8), ("moon", 0.2)):
    bodies.clip(f"{body}_begin", 0.8, show("body", body), move((0, -160), (0, 0)), fade_in, keys("color", "halo", (0.5, 0), (1, light)))
    bodies.clip(f"{body}_idle", 24, sway(8), spin(0.5, "halo"))
    bodies.clip(f"{body}_end", 1, rise(-160), fade_out, keys("color", "halo", (0, light), (0.4, 0)))

# Effects over the whole town

portal = skeleton("fx_translate").slot("whirl", rays(400, 400, "purple"), y=950)
portal.slot("veil", shown="veil").attach("veil", "veil", fill(70, 160, (214, 196, 250)), y=1018, scale=10)
portal.clip("appear_1", 0.8, grow(0.2, 5, "whirl"), spin(0.25, "whirl"), keys("color", "veil", (0.3, 0), (1, 1)))
portal.clip("disappear_1", 0.7, grow(5, 0, "whirl"), spin(-0.25, "whirl"), keys("color", "veil", (0, 1), (0.7, 0)))

light = skeleton("effect_opendoor_light", glow(300, 300, "yellow"))
light.slot("veil", shown="veil").attach("veil", "veil", fill(70, 160, (255, 240, 200)), scale=10)
light.clip("trigger-lightup", 0.7, grow(0.3, 5), keys("color", "veil", (0.3, 0), (1, 1)))

swipe = skeleton("fx_guide_slide").slot("words", plate(210, 40, "ink", "Swipe to look around").fade(0.85), -190, -140)
swipe.slot("left", arrow(34, 34, "white", "left"), -275, -88).slot("right", arrow(34, 34, "white"), -105, -88).slot("body", icon("👆", 60), -190, -92)
swipe.clip("animation", 2.4, keys("translate", "body", (0, (45, 0)), (0.5, (-45, 0)), (1, (45, 0))))

effect("pets_function_unlocklight", rays(220, 220, "gold").add(icon("🐾", 70)), "showup", 1)
skeleton("function_unlock").slot("halo", rays(520, 260, "gold")).slot("body", banner(460, 110, "parchment")).clip("idle", 1.5, pulse(1.12, "halo"))

# Menus

sheet("ui_fish.plist", {"ui_fish_btn_arrow.png": disc(76, 76, "blue", "🎣"), "ui_fish_btn_arrow1.png": disc(76, 76, "gold", "🎣")})
for name, tone in (("fish_arrows", "ice"), ("fish_act_arrow", "gold")):
    skeleton(name, arrow(30, 24, tone, "down"), y=-52).clip("idle", 1, bob(-8))

sheet("ui_task.plist", {
    "ui_task_new.png": glow(100, 100, "yellow").add(disc(60, 60, "orange", rim="yellow")).add(caption("!", 30, 46, "white")),
    "ui_task_complete.png": glow(90, 90, "green").add(disc(58, 58, "green", "✓")),
    "ui_task_everyday.png": glow(90, 90, "ice").add(disc(58, 58, "blue", "!")),
    # Low enough to stand at the middle of the left edge under a full mission strip.
    "ui_task_arrow.png": blank(110, 40).add(arrow(30, 38, "gold", "left"), -36).add(disc(38, 38, "ink"), 11),
})


def feature(mark, tone):
    """With room for the caption below."""
    return blank(84, 100).add(disc(74, 74, tone, mark, rim="gold"), y=13)


sheet("camp_general_right_btn.plist", {
    "ui_left_btn_bg.png": plate(60, 316, "ink").fade(0.6), "ui_left_btn_arrow.png": blank(56, 44).add(arrow(36, 26, "gold", "down")),
    "ui_left_btn_iapshop.png": feature("💎", "night"), "ui_left_btn_fund.png": feature("🧭", "moss"),
    "ui_left_btn_license.png": feature("🎖️", "blood"), "ui_left_btn_Turntable.png": feature("🎰", "purple"),
})
skeleton("effect_shouchong_libao", feature("🎁", "blood")).box("clickbox", 84, 100).clip("idle", 1.6, pulse(1.05))
picture("fx-firstchargeget-hint2.png", disc(24, 24, "red", rim="white"))
sheet("ui_riru_signin.plist", {"icon_Crystal_map.png": disc(80, 80, "blue", "🎬"), "icon_4399.png": disc(80, 80, "green", "📅")})
sheet("comic.plist")

# The wealth bar and the mail

sheet("ui_camp_banner_money.plist", {
    "ui_camp_banner_money.png": plate(200, 42, "ink").fade(0.8), "ui_camp_banner_money_plus.png": button(34, 34, "green", "+"),
    "ui_mail_icon.png": blank(76, 80).add(disc(58, 58, "leather", "✉️", rim="gold"), y=2),
    "ui_mail_icon_pin.png": blank(76, 80).add(icon("🎁", 28), 24, 26),
})
sheet("general_ui_symbol.plist", {"symbol_gaming_dreamcrystal.png": icon("🔮", 36)})

gem = skeleton("fx-freegem", disc(58, 58, "blue", "🎬", rim="gold"), y=7)
gem.slot("fx-freegem-text", {f"fx-freegem-text_{language}": caption("Free", 60, 22, "white") for language in ("en", "cn", "ft", "de", "ru", "jp")}, y=-28)
gem.clip("fx-freegem-normal", 2, sway(5)).clip("fx-freegem-open", 0.4, pulse(1.25))

sheet("ui_mailbox.plist", {"ui_tips_article2.png": plate(330, 38, "leather"), "ui_mailbox_icon_letter1.png": icon("✉️", 76),
                           "ui_mailbox_icon_letter2.png": icon("🎁", 76), "ui_mailbox_icon_letter3.png": icon("📭", 76)})

texts({
    521195: "Store", 521196: "Supply", 240001: "Gift", 560031: "Bonus", 521213: "Pass", 513103: "Slots", 521191: "Mail",
    521177: "Tap to read",
    700101: "Leave the town and return to the title?",
    700008: "Your last run was cut short.\\nContinue it? If not, it is given up.",
    700186: "Your last run cannot be continued: its floor is not in this game. It has been given up.",
    700060: "Are you enjoying Tolm? A rating would help us.",
    700140: "You can walk by joystick or by tapping.\\nHave a look at the settings?",
    1200010: "Bind a phone number to keep your account safe?",
    1200003: "This edition's account service has changed. Your progress is kept.",
    700069: "Watch a short video for free diamonds?",
    731005: "Choose a pet to go with you first.",
    700102: "The dream opens to those who have\\nbeaten the dungeon on Normal,\\nor who use the old lady's Dream Key.",
    540012: "The tavern serves only those who\\nhave been below floor 30.",
    700037: "The crack is quiet", 700038: "Something will stir again in ",
    521263: "Welcome back %d!\\nYou have seen what lies below.\\nThe town remembers how it began.", 521021: "Tap to continue",
    700125: "Daily dungeon unlocked!", 700124: "Runes unlocked!", 700128: "Pets unlocked!",
    731049: "Pet expeditions unlocked!", 514030: "Your house is unlocked!", 560032: "Monster cards unlocked!",
})
