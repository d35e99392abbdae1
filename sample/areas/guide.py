"""The novice guide: what each step says, and the shape that it cuts around the thing it explains."""

from kit import *
from kit import paint

NONE, SPOT, SQUARE, BUTTON, GAUGE, STRIP, ROW, PANEL, LIST, CARD, KNOB, PAIR, SHELVES, BARS, BANNER = range(15)
SHAPES = {SPOT: (130, 130, 65), SQUARE: (116, 116, 22), BUTTON: (210, 90, 22), GAUGE: (270, 64, 22), STRIP: (530, 124, 22),
          ROW: (420, 130, 22), PANEL: (580, 290, 26), LIST: (590, 440, 26), CARD: (240, 320, 22),
          KNOB: (84, 84, 20), PAIR: (290, 104, 22), SHELVES: (590, 620, 26), BARS: (280, 168, 22), BANNER: (300, 280, 22)}

# A text is one paragraph of more than 41 letters: the overlay wraps it, and would push a shorter one to the right.
STEPS = {
    1: (BUTTON, "The town pins its tasks to this board. Your feats are listed under this tab, and they pay too."),
    2: (NONE, "Welcome! Drag a ware into your bag to buy it, or your own goods onto the counter to sell them."),
    3: (KNOB, "Bag full of odds and ends? Tap here to pick many at once and sell them."),
    4: (PANEL, "Drag a rare piece from your bag up here, and the smith makes it stronger."),
    5: (PANEL, "Drag a rare piece up here, and the smith reforges its bonuses."),
    6: (SHELVES, "What you store here is safe, whatever becomes of you below. Drag a thing to move it."),
    7: (SPOT, "Tap the floor to walk there. Walk into things to open, talk or fight, and look for the stairs down."),
    8: (STRIP, "Potions and tools that you find wait on this bar until you tap them."),
    9: (SQUARE, "You found equipment! In your bag, tap it to see what it gives, and drag it onto its slot to wear it."),
    10: (SPOT, "Press and hold a monster to learn its strength and its weakness before you fight."),
    11: (NONE, "You have reached a checkpoint. From now on the gate in town can send you straight here."),
    12: (SQUARE, "You have gained a level! Open your bag and spend your new points on skills."),
    13: (BUTTON, "These are your skill points. Spend one with the + beside Might or another skill below: every three red points open a pair of skills in the tree."),
    15: (PAIR, "Two new skills are open to you. Read both before you choose one."),
    16: (SQUARE, "Your hero strikes by himself. Tap a skill to spend mana and turn the fight."),
    17: (STRIP, "Some skills work outside a fight. You will find them on this bar, beside your items."),
    18: (KNOB, "Your bag is full. Tap here to throw away what you do not need."),
    19: (KNOB, "Or make more room: this tab buys another page for your bag."),
    20: (PANEL, "Only golden goods go home with you. Drag a plainer thing here to gild it."),
    21: (PANEL, "Drag a piece of equipment and some materials here to try an enchantment."),
    22: (STRIP, "Wings! Tap them on this bar to fly home alive with your gold and your rare finds."),
    23: (SPOT, "Blows are traded by themselves, and the numbers show the damage. If it goes badly, flee!"),
    24: (BARS, "You are badly hurt. Drink a potion before the next fight, or go home while you can."),
    25: (BANNER, "You found a material. Keep it: an enchanter can work it into your equipment."),
    26: (SPOT, "Tap here to swing your rod and again to cast, then wait for a bite."),
    27: (ROW, "Keep the bait inside the green part of the bar until the catch is yours."),
    28: (SPOT, "A bite! Each tap here pulls the bait back to the left. If it leaves the bar, the fish is lost."),
    29: (SQUARE, "A pet has joined you! Tap here to train it and take it along into the dungeon."),
    30: (SQUARE, "You can use runes now. Open your bag to set them into your skills."),
    31: (SQUARE, "Runes are set on the skill page. Tap this tab to get there."),
    32: (PAIR, "Tap a skill of this tree. Once it is learnt, it can take a rune."),
    33: (PAIR, "This is the skill's rune. Tap the button beside it to choose or improve one."),
    34: (SPOT, "The daily dungeon is open. Tap here for its short, hard trials."),
    35: (NONE, "Every trial costs one entry. Go deeper into the dungeon, and more stages open here."),
    36: (GAUGE, "Your pet gathers beans as it fights. Its skills cost beans instead of mana."),
    37: (BUTTON, "Tap here to teach your pet this skill, or to make it stronger."),
    38: (SPOT, "Amanda keeps your pets. Tap here to see them all."),
    39: (PANEL, "Drag rare pieces that you no longer need up here to melt them into materials."),
    40: (PANEL, "Drag an unidentified piece here. For some materials, it becomes a golden find."),
    41: (BUTTON, "Tap here now and then to keep a copy of your game in the cloud."),
    42: (PANEL, "These are your costumes. Tap one to try it on: it changes only your looks."),
    43: (SQUARE, "What you try on shows in these slots. The cross on a slot takes its piece off again."),
    44: (SQUARE, "A lock marks a costume that is not yours yet, and a tick the one you wear."),
    45: (SPOT, "This house is yours now! Tap it to change how it looks from outside."),
    46: (SPOT, "Tap the door to go in. Inside you can build, furnish and show off your finds."),
    47: (SPOT, "This house can be yours. It holds your trophies, and they make you stronger."),
    48: (LIST, "Bring the builders what this list asks for, and they will start work."),
    49: (ROW, "Building earns your house experience. Every level opens more to furnish."),
    50: (BUTTON, "Each of these tabs holds one kind of furniture."),
    51: (LIST, "Pick a piece to buy it, or to put it into your room."),
    52: (BUTTON, "Each of these tabs holds one part of the outside of your house."),
    53: (LIST, "Pick a look to buy it, or to show it to the town."),
    54: (SPOT, "The plans of the house hang here. Tap them to build and to furnish."),
    55: (SPOT, "Suits and weapons shown on this stand lend you some of their power."),
    56: (SPOT, "Tap the record player to choose the music that you hear in each place."),
    57: (LIST, "Deliver or donate these materials to keep the builders busy."),
    58: (CARD, "Every suit has a rack of its own. Tap one to see which pieces it lacks."),
    59: (PANEL, "Pick the suit's pieces from your bag to put them on the rack."),
    60: (PANEL, "A complete suit grants the bonus that is shown here."),
    61: (BUTTON, "This switch chooses the suit that stands in your room."),
    62: (CARD, "Every set of weapons has a rack of its own. Tap one to see what it lacks."),
    63: (PANEL, "Pick weapons from your bag to hang them on the rack."),
    64: (PANEL, "A full rack grants the bonus that is shown here."),
    65: (BUTTON, "This switch chooses the weapons that hang in your room."),
    66: (ROW, "Switch between single cards and the decks that they form."),
    67: (BUTTON, "The mosaic has five pages. More slots open as your card book grows."),
    68: (ROW, "Set a card into a slot to gain its bonus. A whole deck gives even more."),
    69: (SQUARE, "Raise the level of your card book to open more casting slots."),
    70: (PANEL, "Put a card into a casting slot, and in time it gains a level."),
    71: (LIST, "Bosses and elite monsters drop their cards. Tap a card to see what it gives."),
}


@style
def hole(width, height, radius):
    size = (width, height)
    return paint.coat(paint.canvas(size), "white", paint.rounded(size, radius, 5))


@style
def outline(width, height, radius):
    size = (width, height)
    image = paint.canvas(size)
    for tone, outer, inner in (("ink", 0, 8), ("gold", 1, 7), ("white", 3, 4)):
        paint.coat(image, tone, paint.hollow(paint.rounded(size, radius, outer), paint.rounded(size, radius, inner)))
    return image


for number, (shape, text) in STEPS.items():
    step = 1000000 + number
    assert len(text) > 41, step
    texts({step: text})
    table("guide.plist", {step: {"locId": step, "picId": shape}})

for shape, size in SHAPES.items():
    sheet("ui_guide_Stencil.plist", {f"ui_guide_cover_{shape}.png": hole(*size), f"ui_guide_line_{shape}.png": outline(*size)})

sheet("ui_guide_btn_iknow.plist", {
    "ui_guide_btn_iknow.png": button(180, 54, "green", "Got it"),
    "ui_guide_icon_point.png": arrow(46, 28, "yellow", "down"),
})

raw_file("example_Blur.fsh", """\
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
varying vec2 v_texCoord;

void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int column = -8; column <= 8; ++column) {
        for (int row = -8; row <= 8; ++row) {
            vec2 share = vec2(column, row) / sampleNum;
            float weight = max(1.0 - length(share), 0.0);
            if (weight > 0.0) sum += weight * texture2D(u_texture, v_texCoord + share * blurRadius / resolution);
            weights += weight;
        }
    }
    gl_FragColor = sum / weights;
}
""")
