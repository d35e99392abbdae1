"""The tasks of the town's four NPCs, and the dialogues in which they are offered and handed in.

Each dialogue ends a chain that is named after its own event: an offer is then not made again, and a later task can wait for
the hand-in of an earlier one.
"""

from areas.items import DREAM_KEY
from areas.loot import DIFFICULTIES, award_list, weighted_pool
from kit import *

SARTOS, AMANDA, LAOTAIPO, MERLIN = 1, 2, 3, 4
PROGRESS, LEVEL, BOSS, DAILY_STAGE, CHAIN_ENDED, OWNS_PET = 1, 2, 2, 3, 4, 6  # kinds of premises and goals
GOLD, DIAMONDS, DAILY_ENTRIES, RUNE_SCORE = 0, 1, 4, 5
GIVE_GOODS, GIVE_PET, END_CHAIN, GIVE_ENTRIES, GIVE_100_DIAMONDS = 31, 38, 57, 105, 112  # kinds of plot results
PUP, FIRST_BOSS = 101, 5001
DAILY_EVENT, NOT_NOW = 2810001, 3800000


def option(number, words, effects=()):
    """A plot trend, its one result and its label, all under one number."""
    texts({number: words})
    table("tolmPlotTrend.plist", {number: {"description": str(number), "trigger": 0, "trigger_value": 0,
                                           "probability_list": [1], "result_list": [number]}})
    table("tolmPlotResult.plist", {number: {"refresh_type": 0, "description": str(number), "button_type": 1,
                                            "result_type_list": [kind for kind, _ in effects],
                                            "result_value_list": [value for _, value in effects]}})
    return number


def dialogue(event, speech, answer, effects, *other_options):
    texts({event: speech})
    table("tolmEvent.plist", {event: {"description": str(event),
                                      "option_list": [option(event + 1_000_000, answer, effects), *other_options]}})


def task(number, event, kinds, premise, goal, summary, offer, thanks, reward=None, gifts=()):
    """`event` offers it and the next id closes it; `kinds` are the results that accept and complete it."""
    accept, complete = kinds
    dialogue(event, offer, "I will do it", [(END_CHAIN, event), (accept, number)], NOT_NOW)
    dialogue(event + 1, thanks, "Thank you", [(END_CHAIN, event + 1), *gifts, (complete, number)])
    texts({event + 2: summary})
    return {number: {"event_0": str(event), "event_1": str(event + 1), "text": str(event + 2),
                     **dict(zip(("premise_type", "premise", "type", "condition"), premise + goal)),
                     **dict(zip(("coin_type", "num"), reward or ()))}}


# The dream would otherwise open only after all hundred floors. The key comes with the fare for one night.
DREAM_KEY_AWARD = 5
KEY_POOL = weighted_pool({award_list([DREAM_KEY]): 1})
table("tolmEventAwardIndex.plist", {DREAM_KEY_AWARD: {f"award{difficulty}": [KEY_POOL] * 10 for difficulty in DIFFICULTIES}})

option(NOT_NOW, "Not now")
dialogue(DAILY_EVENT, "The crack has shifted overnight. Here are today's three entries.", "Take them", [(GIVE_ENTRIES, 3)])

table("missionIndex.plist", {
    SARTOS: task(1001, 2800001, (101, 102), (PROGRESS, 2), (PROGRESS, 10), "Reach floor 10",
                 "Behind this crack lies a dungeon that changes every day. Reach floor 10, and I will let you in.",
                 "You will do. Come to me whenever you want to enter the daily dungeon.", (DAILY_ENTRIES, 3))
    | task(1002, 2800011, (103, 104), (CHAIN_ENDED, 2800002), (DAILY_STAGE, 1), "Win a stage of the daily dungeon",
           "The master of the first stage guards some carved stones. Bring them to me.",
           "These are runes. Open your bag, and they will sharpen your skills.", (RUNE_SCORE, 100)),
    AMANDA: task(1003, 2800101, (131, 132), (PROGRESS, 10), (PROGRESS, 15), "Look for the pup on floor 15",
                 "My pup ran down the stairs, and I heard him bark as deep as floor 15. Would you look for him?",
                 "There he is! He seems to have chosen you.", (GOLD, 500), gifts=[(GIVE_PET, PUP)])
    | task(1009, 2800111, (135, 136), (OWNS_PET, PUP), (PROGRESS, 30), "Take your pet to floor 30",
           "A pet that has seen floor 30 can find its own way anywhere. Show him.",
           "He is ready. From now on your pets can go exploring.", (DIAMONDS, 50)),
    LAOTAIPO: task(1010, 2800201, (137, 138), (LEVEL, 6), (BOSS, FIRST_BOSS), "Defeat the boss below floor 20",
                   "The thing below floor 20 rattles my jars all night. Silence it, and I will share my dreams with you.",
                   "A whole night's sleep! The old house is yours, dear, and so is my Dream Key: tap it twice in your bag.",
                   gifts=[(GIVE_GOODS, DREAM_KEY_AWARD), (GIVE_100_DIAMONDS, 0)]),
    MERLIN: task(1011, 2800301, (139, 140), (PROGRESS, 20), (PROGRESS, 40), "Reach floor 40",
                 "I paint monsters on cards, and I need a witness. Go as deep as floor 40 and tell me what you see.",
                 "Marvellous! Monsters will leave cards for you from now on."),
})
