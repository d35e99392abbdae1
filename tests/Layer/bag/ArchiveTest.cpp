/*
 * Plays through the archive tab of the bag: story pages, comics and the monster encyclopedia.
 * Tests put records into the drama, cartoon or monster manager, or let the hero find a page in a
 * room, then open the tab and press entries by their text. Positions are compared in world
 * coordinates with y growing upwards, so what lies below an opened chapter moves to a smaller y.
 */
#include "Layer/bag/BagRootLayer.h"
#include "Layer/bag/FloorMarkers.h"
#include "Layer/bag/TitleEntries.h"
#include "Layer/common/DetailLayer.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "engine/ui/ScrollView.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "roles/monsters/MonsterManager.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

constexpr const char* kNewMark = "ui_story_icon_new.png";
// A tap on kCorner closes an open page; one on kNextPage turns to the next.
constexpr Vec2 kCorner{600, 40}, kNextPage{618, 568};

class Archive : public DungeonTest {
protected:
    Archive() { enterRoom(); }

    // The name becomes part of the picture's name: "story" presses ui_document_tab_story_0.png.
    void openTab(const std::string& name) {
        screen().openBagLayer(nullptr);
        press("ui_packagetab_document_0.png");
        press("ui_document_tab_" + name + "_0.png");
    }

    // A failed ASSERT leaves this helper only, and the calling test runs on. The wait lets pages
    // open and chapters fold before positions are read.
    void press(std::string_view name) {
        ASSERT_TRUE(driver.tap(name)) << name;
        driver.wait(0.4f);
    }

    ScrollView& list() const { return *driver.find<ScrollView>(); }
    // Chapters are found by tag, so index 2 is the child tagged kFirstTag + 2. The index must
    // belong to an existing chapter, as the result is dereferenced.
    MainTitleEntry& chapter(int index) const {
        return *list().getContainer()->getChildByTag<MainTitleEntry>(MainTitleEntry::kFirstTag + index);
    }
    float topOf(int index) const { return chapter(index).getWorldBoundingBox().maxY(); }
    void pressChapter(int index) {
        driver.tap(&chapter(index));
        driver.wait(0.4f);
    }
    // Stricter than finding the node: its centre must also lie within the window.
    bool isOnScreen(std::string_view name) const {
        const Node* node = driver.find(name);
        return node && Rect({}, windowSize()).contains(node->getWorldBoundingBox().centre());
    }

    DramaManager& story = *DramaManager::getInstance();
};

TEST_F(Archive, APageFoundOnAFloorCanBeReadAgain) {
    const Vec2 cell = besideHero();
    put(cell, OccupyType::StoryPage, 120002);
    driver.wait(0.2f);
    step(Direction::Right);
    ASSERT_TRUE(driver.until("one more floor"));
    EXPECT_FALSE(run().getDramaObjectForVec(cell));
    // The dungeon's interface is closed while the page is up, and the tap in the corner brings it
    // back.
    EXPECT_FALSE(screen().getUiLayer()->isOpen());
    driver.wait(0.5f);
    driver.tap(kCorner);
    EXPECT_TRUE(screen().getUiLayer()->isOpen());

    openTab("story");
    press("A Porter's Complaints");
    EXPECT_TRUE(driver.sees(kNewMark));
    // A page not yet found is listed as question marks and must not open.
    press("??????");
    EXPECT_FALSE(driver.sees("DetailLayer"));
    press("Too Greedy");
    EXPECT_TRUE(isOnScreen("one more floor"));
    EXPECT_FALSE(driver.sees(kNewMark));
}

TEST_F(Archive, TurningSkipsMissingPagesAndMarksEachAsRead) {
    for (const int id : {110002, 110003, 110004}) story.collectDramaWithID(id);
    openTab("story");
    pressChapter(0);
    press("Roots");
    EXPECT_EQ(driver.find<DetailLayer>()->getCurrentIndex(), 1);
    driver.tap(kNextPage);
    driver.wait(0.4f);
    EXPECT_TRUE(isOnScreen("The great worm"));
    EXPECT_FALSE(story.getDramaDataWithID(110004)->isNew);
    // This page was collected but not turned to, so it must still count as new.
    EXPECT_TRUE(story.getDramaDataWithID(110002)->isNew);
}

TEST_F(Archive, OneChapterIsOpenAtATimeAndTheTopStaysInPlace) {
    openTab("story");
    const float first = topOf(0), second = topOf(1), third = topOf(2);
    pressChapter(0);
    EXPECT_NEAR(topOf(0), first, 0.1f);
    // Chapter 0 unfolds four rows of 66, which pushes the next banner down by 264.
    EXPECT_NEAR(topOf(1), second - 4 * 66, 0.1f);
    pressChapter(1);
    EXPECT_FALSE(chapter(0).isExpanded());
    // With chapter 0 folded again, chapter 1 is back where it began, and the banner below it has
    // moved by its own 3 * 66 = 198.
    EXPECT_NEAR(topOf(1), second, 0.1f);
    EXPECT_NEAR(topOf(2), third - 3 * 66, 0.1f);

    const Vec2 hidden = chapter(7).getWorldBoundingBox().centre();
    ASSERT_FALSE(list().getViewRect().contains(hidden));
    // Taps at the height of a banner outside the list's view, then drags from a visible one. Had
    // either selected a chapter, chapter 1 would have folded.
    driver.tap(Vec2{232, hidden.y});
    const Vec2 banner = chapter(2).getWorldBoundingBox().centre();
    driver.drag(banner, banner + Vec2{0, 100});
    EXPECT_TRUE(chapter(1).isExpanded()) << "neither a clipped banner nor a drag selects";
}

TEST_F(Archive, AComicIsShownWhole) {
    CartoonManager::getInstance()->collectCartoonWithID(90102);
    openTab("story");
    press("How It Began");
    driver.drag({320, 300}, {320, 900});
    driver.wait(1);
    press("Until Supper");
    driver.wait(0.5f);
    EXPECT_TRUE(isOnScreen("offered to draw") && isOnScreen("Her soup"));
    EXPECT_FALSE(CartoonManager::getInstance()->getCartoonDataWithID(90102)->isNew);
    press("ui_comic_btn_close.png");
    EXPECT_FALSE(driver.sees("DetailLayer"));

    pressChapter(9);
    EXPECT_EQ(list().getContentOffset().y, 0) << "folding the last chapter ends at the list's end";
}

TEST_F(Archive, TheEncyclopediaListsZonesAndOpensTheMonstersMet) {
    for (const int id : {1002, 1004, 5001})
        MonsterManager::getInstance()->addNewMonster(TOLM_MODE_NORMAL, id, TOLM_DIFFICULTY_NORMAL);
    EXPECT_TRUE(game().setVisitMaxFloor(TOLM_MODE_NORMAL, 1, 20));
    openTab("monster");
    // Held for the rest of the test: rows refers into its container, and list() could find a
    // different ScrollView once a detail page is open.
    const RefPtr<ScrollView> book = &list();
    const auto& rows = book->getContainer()->getChildren();
    ASSERT_EQ(rows.size(), 70u);
    // The 70 rows are five zones of 14: a heading tagged -1, twelve monsters and one from the
    // 5000s. Row 15 is therefore the second zone's first monster, 1013, and row 4 * 14 + 13 = 69
    // is 5005.
    for (const auto& [row, id] : {std::pair{0, -1}, {12, 1012}, {13, 5001}, {14, -1}, {15, 1013}, {69, 5005}})
        EXPECT_EQ(rows[row]->getTag(), id);
    EXPECT_TRUE(driver.sees("The Cellars"));
    EXPECT_FALSE(driver.sees("The Sunless Wood") || driver.sees("Mouse"));

    driver.tap(rows[1].get());
    EXPECT_FALSE(driver.sees("DetailLayer"));
    press("Bat");
    ASSERT_TRUE(driver.sees("DocumentMonstersLayer"));
    // Turning on from the bat passes over 1003, which was not met. The list behind follows to row
    // 4, placed 5 below the top of its view.
    driver.tap(kNextPage);
    EXPECT_NEAR(rows[4]->getWorldBoundingBox().maxY(), book->getViewRect().maxY() - 5, 0.1f);
    driver.tap(kCorner);

    // Floor 41 begins the third zone, whose heading is row 2 * 14 = 28.
    press("41");
    EXPECT_NEAR(rows[28]->getWorldBoundingBox().maxY(), book->getViewRect().maxY() - 5, 0.1f);
    press("100");
    EXPECT_EQ(book->getContentOffset().y, 0);
    driver.drag({280, 800}, {280, 400});
    driver.wait(1);
    // If no row is highlighted, value_or yields 99 and the check fails too.
    EXPECT_LT(driver.find<FloorMarkers>()->getHighlightedRow().value_or(99), 69);

    press("ui_monster_tab_void_1.png");
    EXPECT_EQ(list().getContainer()->getChildren()[1]->getTag(), 1101);
}

}  // namespace
