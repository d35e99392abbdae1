"""Items (ids 9xxxx) and boosts (11xxxx), and the rows that let currencies be shown as goods."""

from areas.attributes import ATTRIBUTE_NAMES, said
from areas.common import CURRENCY_EMOJI
from kit import *

NO_IMBUE = {"im": "-1"}
MATERIAL, TOWN_SCROLL, PICK, POTION, FLOOR_MAP, TOKEN, BLESSING = 1, 2, 3, 4, 6, 19, 20


def item(goods_id, kind, name, emoji, description, price=0, frame=None, imbues=(), **more):
    frame = frame or f"icon_item_{goods_id}.png"
    small_frame = frame.replace(".png", "_small.png")
    sheet("general_icon_misc.plist" if kind == MATERIAL else "general_icon_item.plist",
          {frame: icon(emoji, 60), small_frame: icon(emoji, 32)})
    text = said(description)
    row = {"name": said(name), "des1": text, "des2": text, "icon": frame, "smallicon": small_frame, "type": kind,
           "level": 1, "value": 0, "price": price, "sellprice": price // 5, "mpcost": 0, "rewardvalue": "0",
           "imbue": dict(zip(("imbue1", "imbue2"), [*imbues, NO_IMBUE, NO_IMBUE])), **more}
    for file in ("itemsAttribute.plist", "itemsAttribute_dl.plist"):
        table(file, {goods_id: row})
    return goods_id


def potion(goods_id, name, emoji, level, frame=None, **heals):
    imbues = [{"im": key, "level": amount, "rate": 100, "des": said(f"Restores %d {key.upper()}")}
              for key, amount in heals.items()]
    summary = "Restores " + " and ".join(f"%d {key.upper()}" for key in heals)
    return item(goods_id, POTION, name, emoji, "Can be drunk in the middle of a fight.", 30 * level * level * len(heals),
                frame, imbues, level=level, des2=said(summary))


def material(goods_id, name, emoji, level, **chances):
    imbues = [{"im": key, "level": level, "rate": rate, "des": str(ATTRIBUTE_NAMES[key][0])}
              for key, rate in chances.items()]
    return item(goods_id, MATERIAL, name, emoji, "Used at an enchanting desk.", 40 * level, imbues=imbues, level=level,
                mpcost=4 + 3 * level)


WINGS = item(90010, TOWN_SCROLL, "Homeward Wings", "🪶", "Fly back to town with your gold and rare finds.", 500,
             "icon_9001_escapewing.png")
MINERS_PICK = item(90020, PICK, "Miner's Pick", "⛏️", "Breaks one wall.", 120)
SEERS_MAP = item(90050, FLOOR_MAP, "Seer's Map", "🗺️", "Shows the whole floor.", 150)

HEALING = [potion(90030, "Small Healing Potion", "🍷", 1, hp=60),
           potion(90031, "Healing Potion", "🍶", 2, "icon_9004_hppotion2.png", hp=220),
           potion(90032, "Great Healing Potion", "🏺", 3, hp=700)]
# By the depth from which they are found.
DEEP_HEALING = {depth: potion(goods_id, name, emoji, level, hp=hp) for depth, goods_id, name, emoji, level, hp in (
    (70, 90033, "Troll's Blood", "🧉", 4, 2500), (130, 90034, "Dragon's Draught", "🍹", 5, 7000),
    (210, 90035, "Phoenix Tears", "🥂", 6, 25000), (280, 90036, "Water of Life", "🍾", 7, 100000))}
MANA = [potion(90040, "Small Mana Potion", "💧", 1, mp=25),
        potion(90041, "Mana Potion", "🧪", 2, mp=70),
        potion(90042, "Great Mana Potion", "⚗️", 3, mp=160)]
ELIXIR = potion(90043, "Elixir", "🍯", 3, hp=400, mp=100)

# Three for each depth. A material of level L enchants like equipment of the levels 3L-2 to 3L.
MATERIALS = [
    [material(90130, "Wolf Tooth", "🦷", 1, atk=30, crit=10), material(90131, "Cave Moss", "🌿", 1, hp=30, reply_hp=15),
     material(90132, "Flint", "🪨", 1, defence=35)],
    [material(90133, "Ember", "🔥", 2, atk_fire=25, def_fire=20), material(90134, "Frost Shard", "❄️", 2, atk_water=25, mage=20),
     material(90135, "Clover", "🍀", 2, luck=20, coin_extra=20)],
    [material(90136, "Giant's Bone", "🦴", 4, hp=30, defence=20), material(90137, "Fallen Star", "🌟", 4, atk_light=25, mp=20),
     material(90138, "Bat Wing", "🦇", 4, atk_dark=25, dodge=10)],
]

KEYS = [item(90200 + kind, kind, f"{name} Key", "🗝️", f"Unlocks {opens}.", 5000) for kind, name, opens in (
    (12, "Daily", "the daily dungeon"), (13, "Rune", "the runes"), (14, "Dream", "the dream"),
    (15, "Fever", "the dream's nightmare difficulty"), (16, "Nightmare", "the nightmare difficulty"),
    (17, "Hell", "the hell difficulty"), (18, "Purgatory", "the purgatory difficulty"))]
DREAM_KEY = KEYS[2]

item(90230, TOKEN, "Blank Rune", "🔹", "No merchant will part with one.", 200)
item(90240, 24, "Supply Voucher", "🎫", "Starts the explorer's supply.")
item(90250, 25, "Pass Voucher", "🎟️", "Opens the paid track of the adventure pass.")
item(90280, 28, "Festival Coat", "🧥", "Unlocks a costume.")
item(90290, 29, "Chooser's Box", "🎁", "Pick one of its contents.", 300,
     rewardvalue=f"{HEALING[1]},2;{MANA[1]},2;{MINERS_PICK},1")
item(90300, 30, "Traveller's Pack", "🎒", "Holds all you need for a first descent.", 600,
     rewardvalue=f"{HEALING[0]},3;{WINGS},1;93001,200")

BLESSING_STONE = item(90320, BLESSING, "Blessing", "✨", "Raises the chance of strengthening by five points.", 400)
item(90321, TOKEN, "Barber's Token", "💈", "Pays for one change of face.", 800, "icon_9031_shape.png")
item(90322, TOKEN, "Spin Ticket", "🎡", "Pays for a spin of the wheel.", 300, "icon_9030_lottery.png")
REMODEL_PROP = item(90323, TOKEN, "Remodel Rivet", "🔩", "Stands in for 50 diamonds when remodelling.", 400)
item(90328, TOKEN, "Building Brick", "🧱", "Adds one point to the work on your house.", 50, "icon_9033_construction.png")

# The daily points and the huge gold coins look as their currency symbols do.
for goods_id, (name, emoji, frame) in enumerate((
        ("Gold", "💰", "icon_9028_money.png"), ("Diamonds", "💎", "icon_9027_diamond.png"),
        ("Daily Points", CURRENCY_EMOJI["gaming_daily"], None),
        ("Repair Material", "🪵", None), ("Fine Repair Material", "🧵", None), ("Rune Points", "🔮", "icon_9023_rune.png"),
        ("Pet Books", "📗", "icon_9029_pets.png"), ("Slot Tokens", "🎰", "icon_9041_goldMedal.png"),
        ("Huge Gold Coins", CURRENCY_EMOJI["gold"], None), ("Strengthening Ore", "⛰️", None), ("Remodel Hammers", "🔨", None)), 93001):
    item(goods_id, 0, name, emoji, "A currency: it takes no room in the bag.", frame=frame)

BOOSTS = [item(110010, 7, "Scholar's Brew", "🍵", "More experience until the run ends.", 1000),
          item(110020, 8, "Miser's Brew", "🍺", "More gold until the run ends.", 1000),
          item(110030, 9, "Gambler's Brew", "🍹", "More luck until the run ends.", 1000)]
item(110040, 10, "Book of Unlearning", "📕", "Resets your skills and returns their points.", 3000)
item(110050, 11, "Book of Blank Runes", "📘", "Resets your runes and returns their points.", 3000)

sheet("general_icon_item.plist", {f"icon_{name}_disable.png": icon(emoji, 60).grey() for name, emoji in (
    ("9027_diamond", "💎"), ("9028_money", "💰"), ("9030_lottery", "🎡"), ("9031_shape", "💈"))})

texts({
    513078: "It has worked!",
    700015: "Return to town? Common equipment and items without the gold mark stay behind.",
})
