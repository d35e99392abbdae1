"""The story: a mapmaker's diary in the secret rooms, other people's notes on the floors, and the paper they are on."""

from kit import *
from areas.floors import MAIN_PAGES, SIDE_PAGES

# {chapter: {page title: text}}; a "|" ends a paragraph.
MAIN_STORY = {
    "The Mapmaker": {
        "A Fair Price": "The town pays me a coin for every floor that I draw. I have brought ink for a hundred.|"
                        "The gatekeeper laughed, and asked for his lantern back by supper.|"
                        "If you have found this page, you have also found the room behind the wall. Good. "
                        "I shall leave one in every such room.|Ilse Marrow, mapmaker",
        "The Walls Move": "I went back for my pencil, and the corridor was gone.|I have drawn the same floor three times now. "
                          "All three maps were right when I made them.",
        "Roots": "There is a forest down here, and no sun to have grown it.|I knew one of the trees. It stood in our yard "
                 "until the winter I was six.",
        "What the Worm Left": "The great worm eats the old floors, and new ones grow in its wake.|"
                              "So nobody built Tolm. Somebody keeps thinking of it.",
    },
    "Borrowed Rooms": {
        "The Drowned Street": "Under the water lies a street with our baker's sign on it.|He told me once that he dreams "
                              "of floods. I begin to see where Tolm finds its rooms.",
        "A Trade": "The kraken let me pass for the price of a memory. I cannot tell you which.|"
                   "There is a ring on my finger. It looks well worn.",
        "The Hot Floors": "Here Tolm keeps what the town is ashamed of.|I have drawn these floors with the doors shut.",
    },
    "Nobody's House": {
        "Upwards, Downwards": "The stairs still go down, and yet there are clouds.|These must be the children's dreams. "
                              "They are no safer than the rest.",
        "The Mask": "Someone walks behind me who has my step and no face.|It is made of all that we forget. "
                    "It only wants to be somebody.",
        "The Last Sheet": "One sheet is left, and I will not waste it on walls.|I am going to sit down with it and draw it "
                          "a face. That may take long.|Please take the lantern back to the gatekeeper. Say I am sorry "
                          "about supper.",
    },
}
SIDE_STORIES = {
    "A Porter's Complaints": {
        "Too Heavy": "My master picks up everything, and I carry it.|Sell your rubbish to the merchant, I say. He says "
                     "it may come in handy.",
        "Too Greedy": "We had our wings and a full bag, and he wanted one more floor.|Whatever you carry is yours only "
                      "once you are home.",
        "Too Curious": "He opened a chest, and it bit him.|I did point out that it was breathing.",
        "Notice": "I quit. The bag is by the stairs.|Whoever finds it: the sandwiches are not fresh.",
    },
    "The Gardener's Almanac": {
        "Sowing": "Nothing needs planting here. Think of a seed, and step back.",
        "Weeding": "What is made of wood fears something, as all things do.|Look a creature over before you strike it.",
        "Pests": "The lice have eaten my hat.|The flytrap has eaten the lice. I consider the matter closed.",
        "Harvest": "One apple, after nine years.|It tasted of a summer that was not mine.",
    },
    "Letters in Bottles": {
        "First Bottle": "Dear Anna, the fishing is excellent and the ceiling is damp.|Home by Friday.",
        "Second Bottle": "Dear Anna, which Friday I did not say.",
        "Third Bottle": "Dear Anna, a whale has asked after you. I was too surprised to answer.",
        "Anna's Answer": "Dear fool, your bottles come up in our well.|Stay where you are. I am bringing a rope.",
    },
    "The Miner's Tally": {
        "Day One": "Dug through a wall. Found a room.|A pick is the best key.",
        "Day Twelve": "Found gold. Found more gold. Found what the gold belongs to.",
        "Day Forty": "It is warm here, and the neighbours have horns.|They are better company than the foreman.",
        "Day Off": "Did not dig.|Heard someone digging towards me, with my own cough.",
    },
    "Rhymes from the Clouds": {
        "Counting Song": "One for the stairs and two for the door,|three for the one who was here before.",
        "Lullaby": "Hush, the bear has lost his eye.|He keeps the other. Don't ask why.",
        "Riddle": "I wear your coat, I know your name,|and when you leave I stay the same.",
        "The Answer": "Nobody knows. Nobody came.|Nobody wants to join the game.",
    },
}

CATALOGUE = []
for is_main, chapters, ids in ((True, MAIN_STORY, iter(MAIN_PAGES)), (False, SIDE_STORIES, iter(SIDE_PAGES))):
    for chapter, pages in chapters.items():
        listed = [next(ids) for _ in pages]
        for page, (title, text) in zip(listed, pages.items()):
            texts({7000000 + page: title, 7200000 + page: text})
            table("drama.plist", {page: {"title": 7000000 + page, "content": 7200000 + page}})
        texts({7400000 + listed[0]: chapter})
        CATALOGUE.append({"main": is_main, "title": 7400000 + listed[0], "dramas": listed})
table("dramaCatalogue.plist", CATALOGUE)

# The paragraphs leave the right margin of the sheet free.
SHEET = panel(540, 760, "parchment", rim="leather").add(icon("🕯️", 84), x=190, y=200).add(icon("🪶", 110).fade(0.85), x=180, y=-280)

paper = skeleton("fx_map_storypaper")
paper.slot("shade").attach("shade", "shade", fill(16, 16, "black", 0.55), scale=200)
paper.slot("body", glow(96, 96, "gold").add(icon("📜", 54)), y=8).slot("sheet", {"sheet": SHEET}).slot("text")
# The opened page closes on a tap beside it, which this mark beside its corner invites.
paper.slot("close", {"close": disc(56, 56, "red", "✕")}, x=262, y=372)
paper.clip("idle", 1.6, bob(6))
paper.clip("trigger", 0.9, grow(1, 2.4), hide("body", at=0.6), show("sheet", at=0.4), show("close", at=0.8), show("shade"),
           fade_in("shade"),
           keys("scale", "sheet", (0.4, 0.1), (0.7, 1.04), (0.8, 1)),
           events=[(0.05, "page", "showpaper"), (0.75, "page", "showtext")])
paper.clip("textpaper", 0.1, hide("body"), show("sheet"))

sheet("ui_icon_loadingcircle.plist", {"ui_wordarrow_up.png": arrow(22, 16, "bronze", "up")})
