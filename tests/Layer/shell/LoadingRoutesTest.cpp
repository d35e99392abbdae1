/*
 * Follows the loading screen between title, town, tavern and dungeon, and checks where a route
 * ends and what it leaves in the save. A test starts a route through LoadingLayer or ends a run
 * through run(), waits for the scene it should reach, and then reads the flags and the building.
 * Two tests compare copies of the whole save, since a route may not seed tables twice or touch a
 * run that is still being resumed. The last one follows a reward that waits for room in the bag.
 */
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LoadingSteps.h"
#include "engine/render/Texture.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/FloorCodes.h"
#include "platform/AndroidAccountManager.h"
#include "state/StoredManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"
#include "tests/support/WholeSave.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using Save = WholeSave;

using NewCharacter = GameTest;
using TownRoutes = TownTest;
using DungeonRoutes = DungeonTest;

TEST_F(NewCharacter, IsNotSeededASecondTime) {
    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    Save seeded = wholeSave();
    // Left out of the comparison below, which demands an unchanged number of rows from the tables
    // that remain.
    seeded.erase("hero_model");
    ASSERT_TRUE(nameNewHero());
    // Row counts are compared and not contents: a second seeding would add rows, while a new
    // character may well change values.
    const Save created = wholeSave();
    // The lamps too keep their one row, which the new character puts out again.
    for (const auto& [table, rows] : seeded) EXPECT_EQ(created.at(table).size(), rows.size()) << table;
}

TEST_F(TownRoutes, TheTavernsDoorLeadsBackToTheWarehouse) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(kTavernFloor));
    }
    LoadingLayer::start(LOADING_TYPE::Tavern);
    ASSERT_TRUE(driver.until("GameLayer"));
    EXPECT_TRUE(MammoxBarManager::getInstance()->isInBar);

    LoadingLayer::start(LOADING_TYPE::EventDoor);
    // Seeing the loading screen first shows that the tavern was left by this route before the town
    // is awaited.
    ASSERT_TRUE(driver.until("LoadingLayer"));
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    waitForRest();
    EXPECT_FALSE(MammoxBarManager::getInstance()->isInBar);
    EXPECT_EQ(game().currentScene, GameScene::Town);
    EXPECT_EQ(town().getCurrentBuilding(), TOWNS_BUILDING::Warehouse);
}

TEST_F(DungeonRoutes, EachModeComesHomeToItsOwnBuilding) {
    using enum TOWNS_BUILDING;
    const std::pair<TOLM_MODE, TOWNS_BUILDING> cases[] = {
        {TOLM_MODE_NORMAL, Warehouse}, {TOLM_MODE_DREAM, Gate}, {TOLM_MODE_ENDLESS, Crack}};
    for (const auto [mode, building] : cases) {
        // Three modes times two ways home make six runs. The building depends on the mode and not
        // on whether the results were kept.
        for (const bool kept : {true, false}) {
            SCOPED_TRACE(fmt::format("mode {}, kept {}", static_cast<int>(mode), kept));
            enterDungeon(1, mode);
            kept ? run().successBackToTowns() : run().returnToTown();
            ASSERT_TRUE(driver.until("TownsRootLayer"));
            TownsRootLayer* town = TownsRootLayer::shareTownsRootLayer();
            // The building is read once the town has come to rest, not while it may still be on
            // its way there.
            ASSERT_TRUE(driver.until([town] { return town->isAtRest(); }));
            EXPECT_EQ(town->getCurrentBuilding(), building);
            EXPECT_FALSE(DataController::getIsCrash());
            EXPECT_TRUE(game().isWriteToDb && !game().isWriteToTemp);
        }
    }
}

TEST_F(DungeonRoutes, TheFiguresOfAFloorAndTheirPicturesLeaveWithTheRunAndComeBackWithTheNext) {
    constexpr const char* kBackgroundPicture = "fx_map_background.atlas.png";
    enterDungeon(1);
    // Without this the later check that the picture is gone would also pass if it had never been
    // loaded.
    ASSERT_TRUE(TextureCache::find(kBackgroundPicture));
    run().successBackToTowns();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_FALSE(TextureCache::find(kBackgroundPicture));

    enterDungeon(1);
    EXPECT_TRUE(TextureCache::find(kBackgroundPicture));
    EXPECT_TRUE(driver.sees("fx_map_background"));
}

TEST_F(DungeonRoutes, LeavingWhileARunIsBeingResumedLeavesItsSaveAlone) {
    enterDungeon(kFirstMerchantFloor);
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 70));
    driver.enterBackground();
    driver.enterForeground();

    for (const int steps : {1, 7}) {
        // Takes the run down by hand and runs the steps from title to town, so that entering the
        // dungeon below has to resume the run from its save. Both rounds need this, as the first
        // one leaves a half-loaded run behind.
        run().clearAll();
        run().destroyHero();
        driver.show(Node::create());
        map().cleanUpAllMapCaches();
        saveCycle::useRunTables(false);
        for (int step = 0; step <= 7; ++step) runLoadingStep(LOADING_TYPE::TitleToTown, step);

        LoadingLayer::start(LOADING_TYPE::EnterDungeon);
        ASSERT_TRUE(driver.until("LoadingLayer"));
        // The wait ends just after the given step: 0.35 + 0.175 + 0.05 = 0.575 seconds for step 1,
        // and 0.35 + 1.225 + 0.05 = 1.625 seconds for step 7.
        driver.wait(0.35f + 0.175f * steps + 0.05f);
        // Copied in the middle of loading. Going to the background now must not write the
        // half-built run over the stored one.
        const Save before = wholeSave();
        driver.enterBackground();
        driver.enterForeground();
        EXPECT_EQ(tablesThatDiffer(before, wholeSave()), std::vector<std::string>{}) << "after step " << steps;
    }
}

TEST_F(DungeonRoutes, ThePlatformCanCallThePlayerOutOfARun) {
    enterDungeon(1);
    // The entry point that Java would call is called directly as a function.
    Java_com_orvane_game_account_AndroidAccount_returnToGamescene();
    EXPECT_TRUE(driver.until("MainScene"));
    EXPECT_FALSE(DataController::getIsCrash());

    enterDungeon(1);
    Java_com_orvane_game_account_AndroidAccount_returnToMainscene();
    // Unlike the route above, this one does not end by itself: the loading screen stays until
    // switchToChannelScene supplies a scene.
    driver.wait(5);
    EXPECT_TRUE(driver.sees("LoadingLayer")) << "the channel's login takes over from here";
    AndroidAccountManager::getInstance()->switchToChannelScene([] { return named(Node::create(), "login"); });
    EXPECT_TRUE(driver.until("login", 0.1f));
}

TEST_F(TownRoutes, ARewardThatDidNotFitIsGrantedOnceTheBagHasRoom) {
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    // Empty until the callback runs, so the EXPECT_FALSE in the loop also fails if the callback
    // came early with false.
    std::optional<bool> granted;
    MultifunctionControlManager::getInstance()->getRewardAndView("93001,5;10001,25", [&](bool yes) { granted = yes; });
    // One page is still too little, as the second round finds the reward not yet granted. Leaving
    // the bag after the second page lets it through.
    for (const int pages : {1, 2}) {
        EXPECT_FALSE(granted);
        ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
        ASSERT_TRUE(driver.until("BagRootLayer"));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setBagPageCount(pages));
        }
        driver.find<BagRootLayer>()->back();
        driver.wait(0.5f);
    }
    EXPECT_EQ(granted, true);
    // Exactly 5 more: a payment on both visits would have left 10.
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 5);
}

}  // namespace
