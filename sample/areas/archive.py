"""The bag's document tab: the story archive and the monster encyclopedia."""

from kit import *

texts({
    521060: "Floor",
    521061: "The Cellars", 521062: "The Sunless Wood", 521063: "The Drowned Street", 521064: "The Hot Floors",
    521065: "The Clouds",
    521086: "The Graveyard", 521105: "The Rift", 521106: "The War Camp", 521107: "The Forbidden Halls",
})

for name, mark in {"reward": "🏆 Record", "story": "📜 Story", "monster": "👹 Monsters"}.items():
    sheet("game_ui_package_document_tab.plist", {
        f"ui_document_tab_{name}_0.png": button(176, 60, "leather", mark),
        f"ui_document_tab_{name}_2.png": button(176, 60, "orange", mark, rim="gold"),
    })
sheet("game_ui_package_document.plist", {
    "ui_document_cover_top.png": bar(500, 20, "wood"),
    "ui_document_cover_bottom.png": bar(500, 20, "wood"),
})


def chapter(tone, mark=None):
    ground = button(500, 62, tone)
    return ground.add(icon(mark, 40), x=-212) if mark else ground


sheet("game_ui_package_story.plist", {
    "ui_story_banner_mainquest.png": chapter("gold", "🗺️"),
    "ui_story_banner_secondquest.png": chapter("sand", "✉️"),
    "ui_story_banner_comic.png": chapter("ice"),
    "ui_story_banner_comic1.png": blank(500, 58).add(icon("🎭", 40), x=-212, y=-1),
    "ui_story_banner_subtitle_1.png": button(420, 50, "white"),
    "ui_story_banner_subtitle_0.png": plate(420, 50, "sand"),
    "ui_story_banner_subtitle_select.png": frame(420, 50),
    "ui_story_icon_new.png": blank(76, 30).add(button(58, 30, "red", "New")),
    "ui_story_icon_new_cn.png": blank(76, 30).add(button(58, 30, "red", "新")),
})

sheet("game_ui_package_monsters.plist", {
    "ui_monster_banner_known.png": button(460, 72, "white"),
    "ui_monster_banner_unknown.png": plate(460, 72, "sand"),
    "ui_monster_banner_title.png": button(460, 72, "yellow"),
    "ui_monster_icon_unknown.png": blank(72).add(disc(56, 56, "slate", "?")),
    "ui_monster_cover_top.png": bar(500, 20, "wood"),
    "ui_monster_scroll_smallpoint.png": disc(6, 6, "leather"),
    "ui_monster_scroll_bigpoint.png": disc(16, 16, "orange"),
})
for name, mark in {"mammox": "Normal, Nightmare", "void": "Hell, Purgatory"}.items():
    sheet("game_ui_package_monsters_diffcultyBtn.plist", {
        f"ui_monster_tab_{name}_1.png": button(236, 56, "leather", mark),
        f"ui_monster_tab_{name}_2.png": button(236, 56, "orange", mark, rim="gold"),
    })
