"""The comics: pages of three panels, each a scene, a figure and a caption."""

from kit import *

PANEL_HEIGHTS = (356, 20, -316)

# {id: (title, [(tone, indoors, scenery, figure, caption)])}
EPISODES = {
    90101: ("The Crack", [
        ("night", False, "🏘️", "🌙", "For a hundred years, the town slept well."),
        ("purple", False, "🏘️", "⚡", "Then one night the hill split open."),
        ("stone", True, "🕯️", "🚪", "In the morning there were stairs.")]),
    90102: ("Until Supper", [
        ("teal", False, "📜", "👩‍🎨", "Ilse Marrow offered to draw a map."),
        ("wood", True, "🚪", "🏮", "She borrowed a lantern until supper."),
        ("night", False, "🌙", "🍲", "Her soup is still kept warm.")]),
    90103: ("Your Turn", [
        ("slate", True, "🕯️", "📜", "Now and then a page of her diary turns up."),
        ("blood", True, "🦇", "🎭", "Something down there has read them too."),
        ("orange", False, "🏘️", "🗡️", "Somebody has to bring her home.")]),
    80101: ("The Biting Chest", [
        ("stone", True, "🕯️", "🧰", "A chest, unguarded. What luck!"),
        ("blood", True, "🦷", "😱", "It had been thinking the same."),
        ("teal", False, "🏘️", "🤕", "These days he knocks first.")]),
    80107: ("The Rope", [
        ("blue", False, "🏘️", "🍾", "Every week a bottle came up in Anna's well."),
        ("stone", True, "🕯️", "🪢", "At last she tied on a rope and climbed down."),
        ("teal", True, "🐋", "🎣", "He asked for five more minutes.")]),
}
CHAPTERS = {1: ("How It Began", [90101, 90102, 90103]), 2: ("Tavern Tales", [80101, 80107])}


def scene(tone, indoors, scenery):
    ground = backdrop(540, 316, tone, indoors=indoors).add(icon(scenery, 110), x=-160, y=20)
    return ground.add(panel(524, 84, "parchment"), y=-108).add(frame(540, 316, "ink", 5))


for episode, (title, panels) in EPISODES.items():
    first_text = 7500000 + 10 * episode
    texts({first_text: title})
    entry = {"spine": f"comic_{episode}", "num": len(panels), "crosshead": first_text}
    page = skeleton(entry["spine"])
    revealed = []
    for number, ((tone, indoors, scenery, figure, words), y) in enumerate(zip(panels, PANEL_HEIGHTS), 1):
        ground, actor = f"panel{number}", f"figure{number}"
        page.slot(ground, {ground: scene(tone, indoors, scenery)}, y=y)
        page.slot(actor, {actor: icon(figure, 150)}, x=70, y=40, parent=ground)
        page.box(f"{number}-1", 490, 70, y=y - 108)
        revealed += [show(ground), show(actor)]
        page.clip(f"{number:02}-showup", 0.9, *revealed, fade_in(ground), keys("scale", actor, (0.4, 0), (0.8, 1.15), (1, 1)))
        page.clip(f"{number:02}-idle", 1.8, *revealed, bob(6, actor))
        texts({first_text + number: words})
        entry[f"text_list{number - 1}"] = [first_text + number]
    table("comic_lines.plist", {episode: entry})

for key, (title, episodes) in CHAPTERS.items():
    texts({7500000 + key: title})
    table("comic_headline.plist", {key: {"des": 7500000 + key, "crosshead_list": episodes}})

sheet("comic.plist", {
    "comic_bg.png": fill(640, 1136, "ink").add(panel(628, 1124, "sand", rim="leather")),
    "ui_comic_btn_close.png": blank(96).add(disc(72, 72, "red", "X")),
})
