#include <deque>
#include <set>

#include "Layer/guide/NoviceGuideLayer.h"
#include "foundation/DataController.h"
#include "managers/story/CartoonManager.h"
#include "map/view/MapLayer.h"
#include "roles/Direction.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

constexpr int kWalkStep = 1000007, kFightStep = 1000023;

/// A player who has never seen the game: nothing is prepared, and he only ever touches the screen.
class NewcomerJourney : public GameTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }
    static Hero* hero() { return GameLogic::getInstance()->getHero(); }

    void arriveInTown() {
        driver.launch();
        ASSERT_TRUE(driver.until("MainScene"));
        ASSERT_TRUE(driver.tap("ui_main_btn_startgame2.png"));
        ASSERT_TRUE(driver.until("CreateCharacter"));
        ASSERT_TRUE(driver.type("Mira"));
        ASSERT_TRUE(driver.tap("ui_herocreat_btn_continue.png"));
        ASSERT_TRUE(driver.until("Tap to continue"));
        driver.wait(1.2f);
        driver.tap(windowCentre());
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        driver.wait(1);
    }

    /// The first step towards the nearest monster or stairs. Fog ends a tapped path, so he explores cell by cell.
    static std::optional<Vec2> nextCell() {
        const Vec2 start = hero()->getVec();
        std::deque<std::pair<Vec2, Vec2>> cellsWithFirstStep;
        for (const Direction side : kDirections)
            cellsWithFirstStep.emplace_back(neighbourCell(start, side), neighbourCell(start, side));
        for (std::set<const TileData*> seen; !cellsWithFirstStep.empty(); cellsWithFirstStep.pop_front()) {
            const auto [cell, first] = cellsWithFirstStep.front();
            const TileData* tile = map().getTileDataAtCoord(cell);
            if (!tile || !seen.insert(tile).second) continue;
            if (tile->type == TileType::Exit || tile->occupyType == OccupyType::Monster) return first;
            if (!tile->isReachableTile()) continue;
            for (const Direction side : kDirections) cellsWithFirstStep.emplace_back(neighbourCell(cell, side), first);
        }
        return std::nullopt;
    }

    /// Reads what is put before him, and otherwise takes one step.
    void act() {
        if (const auto* guide = driver.find<NoviceGuideLayer>()) {
            stepsRead.push_back(guide->getStep());
            ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
        } else if (driver.sees("DramaContentLayer")) {
            driver.tap(Vec2{20, 60});
        } else if (driver.sees("TipsLayer")) {
            ASSERT_TRUE(driver.tap("ui_tips_btn_ok.png"));
        } else if (driver.sees("DownstairsChoiceLayer")) {
            std::ignore = driver.tap("ui_btn_godownstairs.png");
        } else if (hero() && dungeon::controls() && hero()->getHeroStatus() == HERO_STATUS::Free) {
            if (const auto cell = nextCell())
                driver.tap(dungeon::mapLayer()->convertToWorldSpace(map().convertCoordToPosition(*cell)));
        }
        driver.wait(0.4f);
    }

    bool playUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 3000 && !done() && !HasFailure(); ++turn) act();
        return done();
    }

    std::vector<int> stepsRead;
};

TEST_F(NewcomerJourney, IsLedFromTheTownThroughHisFirstFight) {
    ASSERT_NO_FATAL_FAILURE(arriveInTown());
    driver.tap(Vec2{320, 440});
    ASSERT_TRUE(driver.until("NoviceGuideLayer"));
    ASSERT_TRUE(playUntil([] { return hero() && hero()->judgeInBattle(); })) << driver.tree();
    EXPECT_EQ(stepsRead.front(), kWalkStep);

    ASSERT_TRUE(playUntil([] { return !hero()->judgeInBattle(); })) << driver.tree();
    EXPECT_GT(hero()->getHp(), 0);
    EXPECT_TRUE(playUntil([] { return GameController::getInstance()->getCurrentFloor() == 6; })) << driver.tree();
    EXPECT_EQ(std::ranges::count(stepsRead, kFightStep), 1);
}

using Homecoming = TownTest;

TEST_F(Homecoming, TheOpeningComicsFollowTheInterludeInOrder) {
    CartoonManager::getInstance()->dropTable();
    CartoonManager::getInstance()->initTable();
    reachFloor(2);
    enterTown();
    ASSERT_TRUE(driver.until("Tap to continue"));
    driver.wait(1.2f);
    driver.tap(windowCentre());
    for (const char* lastCaption : {"there were stairs", "Her soup", "bring her home"}) {
        for (int tap = 0; tap < 6 && !driver.sees(lastCaption); ++tap) {
            driver.tap(windowCentre());
            driver.wait(1.2f);
        }
        ASSERT_TRUE(driver.sees(lastCaption));
        ASSERT_TRUE(driver.tap("ui_comic_btn_close.png"));
    }
    EXPECT_FALSE(driver.sees("comic_bg.png"));
    turnTo(TOWNS_BUILDING::Shop);
}

}  // namespace
