#include "Layer/dungeon/GameUiLayer.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "foundation/DataController.h"
#include "managers/story/CartoonManager.h"
#include "map/view/MapLayer.h"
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

    /// The nearest cell that he can walk to and that holds a monster, or else the stairs; empty for neither.
    static Coords wayOn() {
        Coords best;
        for (const bool toMonster : {true, false}) {
            for (const TileData* tile : map().mapData->tileDatas) {
                if (toMonster ? tile->occupyType != OccupyType::Monster : tile->type != TileType::Exit) continue;
                const Coords path = dungeon::controls()->findPath(hero()->getVec(), tile->coord());
                if (path.size() >= 2 && (best.empty() || path.size() < best.size())) best = path;
            }
            if (!best.empty()) break;
        }
        return best;
    }

    /// Reads what is put before him, and otherwise takes one step.
    void act() {
        if (const auto* guide = driver.find<NoviceGuideLayer>()) {
            stepsRead.push_back(guide->getStep());
            driver.shot("/tmp/st/g" + std::to_string(guide->getStep()) + ".png");  //SHOT
            ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
        } else if (driver.sees("DramaContentLayer")) {
            driver.tap(Vec2{20, 60});
        } else if (driver.sees("ui_btn_godownstairs.png")) {
            std::ignore = driver.tap("ui_btn_godownstairs.png");
        } else if (hero() && dungeon::controls() && hero()->getHeroStatus() == HERO_STATUS::Free) {
            if (const Coords path = wayOn(); !path.empty())
                driver.tap(dungeon::mapLayer()->convertToWorldSpace(map().convertCoordToPosition(path[1])));
        }
        driver.wait(0.4f);
    }

    bool playUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 600 && !done() && !HasFailure(); ++turn) act();
        return done();
    }

    std::vector<int> stepsRead;
};

TEST_F(NewcomerJourney, IsLedFromTheTownThroughHisFirstFight) {
    ASSERT_NO_FATAL_FAILURE(arriveInTown());
    driver.shot("/tmp/st/town.png");  //SHOT
    driver.tap(Vec2{320, 440});
    ASSERT_TRUE(driver.until("NoviceGuideLayer"));
    ASSERT_TRUE(playUntil([] { return hero() && hero()->judgeInBattle(); })) << driver.tree();
    EXPECT_EQ(stepsRead.front(), kWalkStep);

    ASSERT_TRUE(playUntil([] { return !hero()->judgeInBattle(); })) << driver.tree();
    EXPECT_GT(hero()->getHp(), 0);
    EXPECT_TRUE(playUntil([] { return GameController::getInstance()->getCurrentFloor() == 6; })) << driver.tree();
    EXPECT_EQ(std::ranges::count(stepsRead, kFightStep), 1);
    for (int s : stepsRead) printf("read %d\n", s);  //SHOT
}

using Homecoming = TownTest;

TEST_F(Homecoming, TheOpeningComicsFollowTheInterludeInOrder) {
    CartoonManager::getInstance()->dropTable();
    CartoonManager::getInstance()->initTable();
    reachFloor(2);
    enterTown();
    ASSERT_TRUE(driver.until("Tap to continue"));
    driver.wait(1.2f);
    driver.shot("/tmp/st/interlude2.png");  //SHOT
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
