"""The event dialogue, the explorer's hire, and the three event games with their prizes."""

from PIL import Image, ImageDraw

from areas.buffs import BLESSINGS
from areas.event_plots import *
from kit import *

# The dialogue

texts({700041: "You need: %s", 700042: "You do not have enough HP.", 700043: "You do not have enough MP.",
       700044: "Leave", 700045: "Continue", 700046: "Fight!", 700047: "You have not learned %s."})
sheet("game_ui_event", {
    "ui_event_banner.png": blank(620, 290).add(panel(620, 256, "parchment", rim="wood"), y=17),
    "ui_option_back.png": panel(620, 440, "leather", rim="wood"),
    "ui_option_back2.png": fill(596, 480, "black", 0.5),
    "ui_option_black.png": fill(320, 120, "black", 0.4),
    "event_option_01.png": button(500, 68, "teal"),
    "event_option_01_disable.png": button(500, 68, "stone").grey(),
})
effect("event_common_cover", glow(170, 170, "white").add(icon("☁️", 120)).add(icon("✨", 50), 30, 26), duration=0.7)

# The explorer

texts({
    521162: "A Look Around", 521163: "A Proper Search", 521164: "An Expedition",
    521165: "He pokes into the corners you skip, and hands over a modest find when you return to town.",
    521166: "He taps every wall behind you, and hands over a good find when you return to town.",
    521167: "He goes where even the rats will not, and hands over his best find when you return to town.",
    521168: "You fight, I rummage. We meet in town. What do you say?",
    521169: "I have never been lost. I have been early for other places.",
    521170: "Heroes always miss the good stuff. It is behind the barrels.",
    521171: "Three prices, three sizes of sack.",
    521172: "I am already on the job. This is what it looks like.",
    521173: "Get home alive, and your share will be waiting.",
    521174: "A pleasure! You will not even know I am there.",
})
sheet("ui_explore", {
    "ui_explore_dialogue.png": blank(600, 170).add(panel(600, 130, "parchment", rim="wood")),
    "ui_explore_banner.png": panel(620, 300, "leather", rim="wood"),
    **{f"ui_explore_money_{level}.png": cell(180, 180, tone).add(icon(emoji, 72 + 14 * level))
       for level, (tone, emoji) in enumerate((("moss", "👛"), ("blue", "💰"), ("purple", "👑")), 1)},
})
sheet("ui_explore_btn_achievement", {"ui_explore_btn_achievement.png": button(180, 56, "green", "Hire"),
                                     "ui_explore_btn_achievement -disable.png": button(180, 56, "stone", "Hired").grey()})
skeleton("tolm_effect_ui_01", frame(188, 188, "gold", 6), x=-3).clip("idle", 1, blink(0.6)).clip("trigger", 0.25, pulse(1.08))

# What the games share

texts({700114: "Turn the cards two at a time. Every pair you find is yours!",
       700115: "Swap two pieces at a time until the picture is whole again.",
       700116: "Moves left", 700117: "Leave the game? You will not get its prizes."})
sheet("ui_minigame_common", {
    "ui_minigame_board.png": panel(596, 780, "moss", rim="wood"),
    "ui_minigame_upper.png": panel(560, 220, "leather", rim="gold"),
    "ui_minigame_yellow.png": panel(210, 92, "sand", rim="gold"),
})

PRIZES = {
    "Coins": ("🪙", (GOLD_PRIZE, FEW_COINS)), "Purse": ("💰", (GOLD_PRIZE, PURSE)), "Flask": ("🧪", (SUPPLY, SUPPLIES)),
    "Gear": ("🛡️", (GEAR, PLAIN_GEAR)), "Heal": ("❤️", (HP_PERCENT, 30)), "Might": ("💪", (BUFF, BLESSINGS[0])),
    "Mana": ("💧", (MP_PERCENT, 50)), "Map": ("🗺️", (REVEAL, 0)), "Bee": ("🐝", (HP, -10)), "Crown": ("👑", (GEAR, BEST_GEAR)),
}
AWARDS = [result(None, prize) for _, prize in PRIZES.values()]
ICONS = [f"ui_minigame_prize_{name.lower()}.png" for name in list(PRIZES)[:6]]
sheet("ui_minigame", {frame_name: icon(emoji, 72) for frame_name, (emoji, _) in zip(ICONS, PRIZES.values())})
SECTOR_ICONS = {f"ui_turn_table_{name.lower()}.png": blank(76, 124).add(icon(emoji, 76), y=24)
                for name, (emoji, _) in PRIZES.items()}


def ending(words, *effects):
    return option("...", result(words, *effects, VANISH))


# Card pairs

CAPTIONS = dict(enumerate(("Tip", "Pay", "Sip", "Kit", "HP", "ATK"), 7100001))  # a card has room for three letters
texts(CAPTIONS)
table("flipPokerGame.plist", {
    "award_pool": AWARDS[:6], "icon_pool": ICONS, "text": [str(number) for number in CAPTIONS],
    "result": [ending("\"Bad luck,\" says the fox, and an ace falls out of its sleeve."),
               ending("\"Not bad at all,\" says the fox, counting its cards."),
               ending("\"All six! Are you part fox?\" It leaves you its strongbox.", (GEAR, GOOD_GEAR))]})

BACK, FACE = panel(118, 154, "blood", rim="gold").add(icon("🦊", 56)), panel(118, 154, "parchment", rim="sand")
sheet("ui_minigame", {
    "ui_minigame_lower.png": panel(620, 120, "leather", rim="gold"), "ui_minigame_box.png": cell(86, 86, "ink"),
    "ui_minigame_cardback.png": BACK, "ui_minigame_cardface1.png": FACE, "ui_minigame_cardback2.png": frame(118, 154, "gold", 3),
})
card = skeleton("flipcard_anime").slot("body", {"back": BACK, "face": FACE, "shine": glow(170, 190, "yellow", "✨")}, shown="back")
TURN_OVER = keys("scale", "body", (0, (1, 1)), (0.5, (0.02, 1.08)), (1, (1, 1)))
card.clip("flipcard_back_front", 0.3333, TURN_OVER, keys("attachment", "body", (0, "back"), (0.5, "face")))
card.clip("flipcard_front_back", 0.2778, TURN_OVER, keys("attachment", "body", (0, "face"), (0.5, "back")))
card.clip(["flipcard_match", "flipcard_prize"], 0.7, show("body", "shine"), pop, fade_out)


# The picture puzzle


@style
def piece_of(art, number):
    left, top = 180 * (number % 3), 180 * (number // 3)
    return art.image().crop((left, top, left + 180, top + 180))


SUNSET = (backdrop(540, 540, "orange").add(rays(540, 540, "yellow").fade(0.5)).add(icon("🌞", 220), y=70)
          .add(icon("🏰", 230), -140, -130).add(icon("🐉", 170), 165, 165).add(icon("☁️", 150), -175, 185)
          .add(icon("⛵", 170), 160, -140).add(icon("🐸", 110), 10, -200).add(frame(540, 540, "gold", 10)))
PIECES = {f"ui_spell_sunset_{number}.png": piece_of(SUNSET, number) for number in range(9)}
sheet("ui_spell", {**PIECES, "ui_minigame_deep.png": plate(590, 578), "ui_minigame_selection.png": frame(186, 186, "white", 6)})
table("spellGame.plist", {0: {"picture": list(PIECES), "result": [
    ending("\"My masterpiece!\" The frog pays you in what it has.", (GEAR, GOOD_GEAR)),
    ending("The frog tilts its head. \"I shall call it modern.\"")]}})
effect("spell_anime", rays(560, 560, "white").fade(0.7).add(icon("✨", 160)), "spell_complete", 1.2)


# The prize wheel


@style
def sectors(size, colours):
    """Ten of them, the first centred on the top; drawn large and scaled down for smooth edges."""
    image = Image.new("RGBA", (3 * size, 3 * size))
    for number in range(10):
        ImageDraw.Draw(image).pieslice((0, 0, 3 * size - 1, 3 * size - 1), 36 * number - 108, 36 * number - 72,
                                       colours[number % len(colours)], "#5a3a1c", 6)
    return image.resize((size, size), Image.LANCZOS)


sheet("ui_turn_table", {
    **SECTOR_ICONS,
    "ui_minigame_turntable_wall.png": disc(600, 600, "wood", rim="gold"),
    "ui_minigame_turntable_circular3.png": sectors(540, ("#f0e0b4", "#2f7f7a")),
    "ui_minigame_turntable_circular2.png": disc(130, 130, "blood", rim="gold"),
    "ui_minigame_turntable_circular1.png": icon("⭐", 64),
    "ui_minigame_turntable_pointer.png": arrow(60, 76, "red", "down"),
})
table("turnTableGame.plist", {
    "icon_pool": list(SECTOR_ICONS), "award_pool": AWARDS, "probability": [18, 26, 40, 50, 62, 72, 82, 90, 98, 100],
    "result": ending("The wheel folds itself up and rolls off to the next fair.")})
