"""The events of the floors, the fish ponds and the town's crack."""

from areas.buffs import BANES, BLESSINGS
from areas.event_plots import *
from areas.items import HEALING, MINERS_PICK
from kit import *

KIND_BUFF, ANY_BUFF = 1, 2
table("tolmEventBuffIndex.plist", {
    KIND_BUFF: {"buff_id": BLESSINGS[:5], "weight": [1] * 5},
    ANY_BUFF: {"buff_id": [*BLESSINGS[:3], *BANES[:2], 0], "weight": [2, 2, 2, 1, 1, 2]},
})
FED_THE_CAT, HELPED_THE_GHOST = 1, 1  # an option trigger and a condition
DOWSING = 2020
FRESH_POND, SAME_POND, STAIRS = 3, 4, 5

# Floors

WELL = event(
    2000001, figure("well", "⛲"), "A mossy fountain clears its throat. \"Wishes are twenty gold,\" it says. \"No refunds.\"",
    option("Toss in 20 gold", {
        result("\"Granted!\" You had not wished yet, but you do feel better.", (GOLD, -20), (DRAWN_BUFF, KIND_BUFF), VANISH,
               refresh=REACT): 3,
        result("The fountain coughs, and up comes somebody else's wish.", (GOLD, -20), (BECOME_CHEST, 0), refresh=SHAKE): 1,
    }, (HAS_GOLD, 20)),
    option("Just have a drink", result("Cold, sweet, and faintly of coins.", (HP_PERCENT, 20), (MP_PERCENT, 20), VANISH)),
    WALK_ON)

MUSHROOM = event(
    2000002, figure("mushroom", "🍄"), "A plump mushroom wears a small sign: \"Perfectly safe. Signed, a mushroom.\"",
    option("Take a bite", {
        result("It tastes of purple. Something is going to happen.", (DRAWN_BUFF, ANY_BUFF), VANISH): 2,
        result("The mushroom bites back.", (HP, -15), VANISH, refresh=SHAKE): 1,
    }, (HAS_HP, 20)),
    option("Dig under it", result("The roots were wrapped around a purse.", (USE_UP, MINERS_PICK), (GOLD_PRIZE, PURSE), VANISH),
           (HAS_ITEM, MINERS_PICK)),
    WALK_ON)

CAT = event(
    2000003, figure("cat", "🐈"), "A cat sits in the exact middle of the way, as if it had built the place.",
    option("Offer a small potion", result("It laps up every drop. You have been noted.", (USE_UP, HEALING[0]),
                                          (SET, FED_THE_CAT), VANISH, refresh=REACT), (HAS_ITEM, HEALING[0])),
    option("Call in the favour", result("The cat sighs and shows you where it keeps its things.", (CLEAR, FED_THE_CAT),
                                        (BECOME_CHEST, 1)), (IF_SET, FED_THE_CAT)),
    option("Ask the way", result("It stares at the stairs until you notice them too.", (REVEAL, 1), VANISH)),
    WALK_ON)

OWL = figure("owl", "🦉")
OWLS_REWARD = event(
    2000005, OWL, "\"Correct! Nobody has ever stayed awake for the end. Name your prize.\"",
    option("A map of this floor", result(None, (REVEAL, 0), VANISH, refresh=CLOSE_AND_REACT)),
    option("A short cut down", result(None, (BECOME_NPC, STAIRS))),
    option("A way home", result(None, VANISH, OFFER_RETURN)))
RIDDLE = event(
    2000004, OWL, "An owl adjusts its spectacles. \"The more of me you take, the more you leave behind. What am I?\"",
    option("Footsteps", result("The owl checks its notes twice.", (SWITCH, OWLS_REWARD), refresh=GO_ON, button=CONTINUE)),
    option("Biscuits", result("\"Crumbs do not count,\" says the owl, and flies off.", VANISH)),
    option("Dowse for the answer", OWLS_REWARD, (HAS_SKILL, DOWSING)))

for row, number in enumerate((WELL, MUSHROOM, CAT, RIDDLE), 1):
    offer(row, FLOOR, [number])

SNORER = figure("snorer", "📦")
for stretch in range(5):
    crate = event(
        2000011 + stretch, SNORER, "This crate is snoring.",
        option("Lift the lid", {
            result("It was not the crate that was snoring!", (ATTACK, 300003 + 12 * stretch), refresh=SHAKE, button=FIGHT): 1,
            result("A dormouse rolls over and lets you take its pillow.", (GEAR, PLAIN_GEAR), VANISH): 1}),
        option("Hum a lullaby (10 MP)", result("The snores deepen. You help yourself.", (MP, -10), (SUPPLY, SUPPLIES), VANISH),
               (HAS_MP, 10)),
        WALK_ON)
    offer(11 + stretch, FLOOR, [crate], floors=(20 * stretch + 1, 20 * stretch + 20))

# A chain that goes on in a later run, and then brings its ghost to the town.
GHOST = figure("ghost", "👻")
offer(21, FLOOR_CHAIN, [event(
    2000021, GHOST, "A small ghost is looking under every stone. \"I have lost my boo. I cannot haunt without it.\"",
    option("Promise to listen for it", result("\"It is about this big, and rather shy.\"", (ADVANCE_CHAIN, 22), VANISH)),
    WALK_ON)], chain=21)
offer(22, 0, [event(
    2000022, GHOST, "The small ghost again. Behind it, a jar is quietly going \"boo\".",
    option("Open the jar", result("\"BOO! Oh, that is better. Take this, I never could lift it.\"", (GEAR, GOOD_GEAR),
                                  (END_CHAIN, 21), (CONDITION, HELPED_THE_GHOST), VANISH, refresh=SHAKE)),
    WALK_ON)], chain=21)

# The three games, alone or together in a secret room.
GAMES = [
    event(2000031, figure("fox", "🦊"), "A fox fans out twelve cards. \"Find the pairs and keep them. My sleeves are empty.\"",
          option("Play", result(None, refresh=CARD_PAIRS)), WALK_ON),
    event(2000032, figure("painter", "🐸"), "A frog in a beret is close to tears. \"I sneezed, and now my sunset is in nine pieces.\"",
          option("Put it together", result(None, refresh=PUZZLE)), WALK_ON),
    event(2000033, figure("wheel", "🎡"), "A fairground wheel, far from any fair. A note says: \"One spin each. We trust you.\"",
          option("Give it a spin", result(None, refresh=PRIZE_WHEEL)), WALK_ON),
]
for row, game in enumerate(GAMES, 31):
    offer(row, FLOOR, [game], weight=7)
offer(34, FLOOR, GAMES[:2], floors=(5, 100), weight=3, level=3, room=1)

event(2800501, None, "The water glows, and smells of early mornings. It would mend anything, once.",
      option("Bathe", result(None, RESTORE, VANISH)), WALK_ON)

# Fish ponds

offer(41, POND, [event(
    2000041, figure("carp", "🐠"), "You have landed a carp in a tiny crown. \"Put me back, and we shall say no more about it.\"",
    option("Put it back", result("His Majesty tips you.", (GOLD_PRIZE, PURSE), (BECOME_NPC, SAME_POND))),
    option("Ask for more fish", result("He blows a whistle, and the pond fills up.", (BECOME_NPC, FRESH_POND))))],
    floors=(1, 3999))
offer(42, POND_CHAIN, [event(
    2000042, figure("boot", "🥾"), "An old boot. It rattles.",
    option("Shake it out", result("So that is where the treasure was.", (CHEST_NEARBY, 1), (END_CHAIN, 42),
                                  (BECOME_NPC, SAME_POND))))], floors=(1, 3999), chain=42)


# The town


def in_town(words, *effects, **how):
    return result(words, *effects, END_TOWN_EVENT, **how)


event(2990001, None, "Warm air drifts out of the crack, and a voice with it. \"New here? Hold out your hands.\"",
      option("Hold them out", in_town("\"Come back when you like. Three times a day, at most.\"", (GOLD, 200))))
event(2990161, None, "Two bright eyes blink in the crack. A tail is thumping somewhere behind them.",
      option("Whistle", in_town("A dusty pup tumbles out and sits on your foot.", (PET, 101))))

offer(51, TOWN, [event(
    2990002, None, "A paw reaches out of the crack, holding a parcel. It makes the sign for money.",
    option("Pay 100 gold", in_town("The paw waves goodbye.", (GOLD, -100), (GEAR, PLAIN_GEAR)), (HAS_GOLD, 100)),
    option("Shake the paw", in_town("Flustered, it drops some change.", (GOLD_PRIZE, FEW_COINS))))])
offer(52, TOWN, [event(
    2990003, None, "Somebody down there is throwing out old books.",
    option("Catch one", in_town("\"Sit, Stay, Slay: A Pet Owner's Guide.\"", (PET_BOOKS, FEW_BOOKS))),
    option("Catch the one with pictures", in_town(None, (COMIC, 80107))),
    option("Catch the chewed one", in_town(None, (COMIC, 80101))))])
offer(53, TOWN, [event(
    2990004, None, "\"Boo,\" says the crack, proudly. The small ghost has been practising.",
    option("Scream politely", in_town("It is so pleased that it pays you.", (GOLD_PRIZE, PURSE), refresh=SHAKE)))],
    condition=HELPED_THE_GHOST)
offer(54, TOWN_CHAIN, [event(
    2990005, None, "A speckled egg is wedged in the crack. It feels cold.",
    option("Wrap it in your scarf", in_town("Something inside gives a contented knock.", (ADVANCE_CHAIN, 55))))],
    floors=(20, 100), chain=54)
offer(55, 0, [event(
    2990006, None, "The egg is rocking, and your scarf has been partly eaten.",
    option("Knock back", in_town("The shell falls open. It has decided that you are its mother.", (PET, 102), (END_CHAIN, 54))))],
    chain=54)
