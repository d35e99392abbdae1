/*
 * Drives whole dungeon runs through the game's own screens and managers and checks what a run
 * keeps in memory, in its temporary tables and in the permanent ones. A typical test enters a
 * dungeon or a room, changes something, then goes down a floor, into the background, back to the
 * title or through a kill, and reads the state again. Database getters whose last argument is true
 * read the run's own copy, those with false the permanent tables. The interrupted run mark in
 * DataController decides whether the next start resumes or begins afresh, so several tests clear
 * it first.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CurrentHero.h"
#include "map/objects/DramaObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapLayer.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/Banners.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;

using DungeonRun = DungeonTest;

TEST_F(DungeonRun, FloorsCountAsTheOrdinaryFloorThatTheyFollow) {
    // Ids above 1000 are reduced to an ordinary floor: 1001 and 2003 both count as 20, while 57
    // stays 57.
    const std::pair<int, int> cases[] = {{2001, 1}, {2002, 10}, {2003, 20}, {1001, 20}, {1005, 100}, {57, 57}};
    for (const auto [floor, ordinal] : cases) EXPECT_EQ(GameLogic::get1To100Floor(floor), ordinal) << floor;
}

TEST_F(DungeonRun, GoingDownRecordsTheDepthAndEachCheckpointOnce) {
    enterDungeon(20);
    run().enterNextLevel();
    EXPECT_EQ(GameController::DB_getCurrentFloor(true), 1001);
    // The current floor is now 1001, but that counts as 20, so the recorded depth is 20 and not
    // the larger id.
    EXPECT_EQ(GameController::DB_getMaxFloor(kNormal, 1, true), 20);
    EXPECT_EQ(game().getVisitMaxFloor(kNormal, 1), 20);
    EXPECT_LT(GameController::DB_getMaxFloor(kNormal, 1, false), 20) << "the permanent tables wait for the way home";

    // The banner takes its turn among those of the achievements, which use the same skeleton.
    const auto checkpointShows = [this] {
        // Steps through at most 600 frames, because the banner may have to wait behind others. The
        // negative check below runs through all of them before it answers false.
        for (int frame = 0; frame < 10 * 60; ++frame, driver.step()) {
            if (std::ranges::any_of(bannersShown(), [](const ShownBanner& each) { return each.says == "checkpoint"; }))
                return true;
        }
        return false;
    };
    run().enterNextLevel();
    EXPECT_EQ(game().getCheckPoint(kNormal, 1), 3);
    EXPECT_TRUE(checkpointShows());
    // Gives the banner just found time to leave; otherwise the next search could take it for a
    // second one.
    driver.wait(3);
    run().updateMapToLevel(2003);
    EXPECT_FALSE(checkpointShows());
}

TEST_F(DungeonRun, ThereIsNothingBelowTheLastBoss) {
    enterDungeon(1005);
    // The address serves as the identity of the floor: if setupMap had built another one, the map
    // would hold a different object.
    const MapData* hall = map().mapData.get();
    run().setupMap(run().getNextLevel(1005));
    EXPECT_EQ(map().mapData.get(), hall);
}

TEST_F(DungeonRun, ACommitIsOneTransaction) {
    enterRoom();
    const int before = GameController::DB_getGold(kNormal, true);
    EXPECT_TRUE(game().addGold(kNormal, 50));
    // The gold is written first; a failure that rolls back while the hero is written must take it along.
    const auto tables = sql::query("select name from sqlite_master where type='table' and name like 'hero%temp'");
    ASSERT_FALSE(tables.empty());
    int triggers = 0;
    for (const sql::Row& table : tables) {
        // Covers both statements, so the test holds whether the hero is written by insert or by
        // update. In SQLite raise(rollback) ends the whole open transaction, so a commit that
        // carried on would write its later statements outside it. The counter gives each trigger
        // its own name.
        for (const char* change : {"insert", "update"}) {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(
                fmt::format("create trigger kill{} before {} on {} begin select raise(rollback, 'killed'); end",
                            ++triggers, change, table.getString("name"))));
        }
    }
    EXPECT_FALSE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), before);
}

TEST_F(DungeonRun, AKilledProcessResumesWhereItWasLastSaved) {
    enterDungeon(3);
    const int gold = game().getGold(kNormal);
    // Stairs and monster count are noted before the kill to tell a restored floor from a newly
    // generated one.
    const Vec2 stairs{map().mapData->exitX, map().mapData->exitY};
    const std::size_t monsters = run().getMonsters().size();
    EXPECT_TRUE(game().addGold(kNormal, 70));
    ASSERT_TRUE(HeroManager::getInstance()->addNowHp(-9));
    const int hp = hero().getHp();
    driver.enterBackground();
    driver.enterForeground();
    // Added after the save made on entering the background, so the kill loses it: the resumed run
    // has gold + 70, not gold + 75.
    EXPECT_TRUE(game().addGold(kNormal, 5));

    killAndResume();
    EXPECT_TRUE(game().isCrashResume);
    EXPECT_EQ(game().getCurrentFloor(), 3);
    EXPECT_EQ(game().getGold(kNormal), gold + 70);
    EXPECT_EQ(hero().getHp(), hp);
    EXPECT_EQ(map().getTileTypeAtCoord(stairs), TileType::Exit);
    EXPECT_EQ(run().getMonsters().size(), monsters);
}

TEST_F(DungeonRun, AKillBeforeTheFirstFloorIsSavedFindsTheFloorTablesEmpty) {
    enterDungeon(3);
    // With the mark cleared, prepareLevelData begins a fresh run and sets the mark again. The kill
    // then falls between that and the first save of a floor.
    DataController::setIsCrash(false);
    run().prepareLevelData(1);
    // Starts after the preparation, so only messages logged by the kill and the resume are
    // counted.
    const LogCapture log;
    killAndResume();
    EXPECT_TRUE(game().isCrashResume);
    EXPECT_EQ(log.count("no such table"), 0);
    EXPECT_FALSE(map().mapData->usedTileDatas.empty());
}

TEST_F(DungeonRun, QuittingToTheTitleLeavesNothingForTheNextRun) {
    const int gold = game().getGold(kNormal);
    enterDungeon(1);
    EXPECT_TRUE(game().addGold(kNormal, 70));
    // A pending reward is held by DataController and not by the run's gold or tables, so quitting
    // has to clear it separately.
    DataController::setNextTolmRewardIDs("93001,5");
    driver.back();
    ASSERT_TRUE(driver.until("TipsLayer"));
    driver.find<TipsLayer>()->okCallback();
    ASSERT_TRUE(driver.until("MainScene"));
    EXPECT_FALSE(DataController::getIsCrash());
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "");
    EXPECT_EQ(game().getGold(kNormal), gold);

    enterDungeon(1);
    EXPECT_TRUE(game().addGold(kNormal, 30));
    driver.enterBackground();
    // Expects gold + 30 and not gold + 100, which would mean that the 70 of the abandoned run had
    // carried over.
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), gold + 30) << "the new run is saved in the background";
}

TEST_F(DungeonRun, ARunMadeAnewLooksAtNoHeroOfTheRunBefore) {
    enterDungeon(1);
    ASSERT_NE(currentHero(), nullptr);
    EXPECT_EQ(currentHero(), run().getHero());
    GameLogic::destroyGameLogic();
    EXPECT_EQ(currentHero(), nullptr) << "the run let go of its hero";

    // The first way of ending left no hero bound, so the second way needs a new run to have
    // something to let go of.
    enterDungeon(1);
    ASSERT_NE(currentHero(), nullptr);
    sole::makeAllAnew();
    EXPECT_EQ(currentHero(), nullptr) << "the run that bound it is made anew too";
}

TEST_F(DungeonRun, ARunThatTheSaveRefusedInTheBackgroundIsToldAndSavedNextTime) {
    enterDungeon(1);
    const int gold = game().getGold(kNormal);
    EXPECT_TRUE(game().addGold(kNormal, 30));
    {
        // Lives for this block only, so just this one save is refused and writing works again
        // before the player returns.
        const RefusedWrites full;
        driver.enterBackground();
    }
    driver.enterForeground();
    ASSERT_TRUE(driver.until(localText(kNotSavedText)));
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), gold);
    // The refused save left the 30 in memory, and this second trip to the background writes it
    // without any further change to the run.
    driver.enterBackground();
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), gold + 30);
}

TEST_F(DungeonRun, AFreshRunCopiesTheMissionsThoughTheInterruptedRunMarkIsSetBeforeIt) {
    const std::optional<sql::Row> mission = sql::firstRow("select _taskId from table_Task");
    ASSERT_TRUE(mission.has_value());
    const std::string where = " where _taskId = " + std::to_string(mission->getInt("_taskId"));
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run("update table_Task set _taskStatus = 3" + where));
    }
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run("update table_Task_temp set _taskStatus = 0" + where));
    }
    DataController::setIsCrash(false);
    run().prepareLevelData(1);
    // The preparation sets the mark itself. If the choice to copy were made by reading the mark
    // after that, the run would look resumed and the status would stay 0.
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_EQ(sql::firstRow("select _taskStatus from table_Task_temp" + where)->getInt("_taskStatus"), 3);
}

TEST_F(DungeonRun, AFreshRunDeletesTheArchivePointOfAnAbandonedOne) {
    const std::string archive = DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME);
    enterDungeon();
    game().saveTolmArchivePoint();
    killAndResume();
    // A resume keeps the archive, so its absence at the end is due to the fresh start alone.
    ASSERT_TRUE(files::exists(archive));

    DataController::setIsCrash(false);
    run().prepareLevelData(1);
    EXPECT_FALSE(files::exists(archive));
}

TEST_F(DungeonRun, TheFirstDailyDungeonHasItsOwnStyleAndAStoredOneIsKept) {
    enterDungeon(1, TOLM_MODE_ENDLESS);
    EXPECT_EQ(DataController::getDailyDungeonStyleIndex(), 6);
    EXPECT_FALSE(DataController::getFristDailyDuplicate());
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDungeonStyleIndex(2));
    }
    // The first entry stored 6 and used up the first-time flag. Floor 2 must now take the stored 2
    // instead of going back to 6.
    run().prepareLevelData(2);
    EXPECT_EQ(map().currentDailyStyle, 2);
}

TEST_F(DungeonRun, TheExplorerPaysDiamondsOrElseGildedGoods) {
    constexpr int kSword = 10001;
    HeroManager& record = *HeroManager::getInstance();
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const auto equipment = [] { return EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Equipment); };
    const int diamondsBefore = diamonds();
    const std::size_t piecesBefore = equipment().size();
    // Both payments start from the same record and only explorerLevel differs: at 3 the 12
    // diamonds are paid, at 2 the sword is given and the diamonds stay as they were.
    record.wasExplorer = true;
    record.explorerDiamond = 12;
    record.explorerGoodsId = kSword;

    record.explorerLevel = 3;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(run().commitExplorerDiamond());
    }
    EXPECT_EQ(diamonds(), diamondsBefore + 12);
    EXPECT_EQ(equipment().size(), piecesBefore);

    record.explorerLevel = 2;
    EXPECT_TRUE(run().commitExplorerDiamond());
    EXPECT_EQ(diamonds(), diamondsBefore + 12);
    ASSERT_EQ(equipment().size(), piecesBefore + 1);
    EXPECT_TRUE(equipment().back()->gold_point && equipment().back()->rare >= kRarityGolden);

    // Stays in force to the end of the test. The level is still 2, so this third call tries to
    // give goods again and must answer false.
    RefusedWrites refused;
    EXPECT_FALSE(run().commitExplorerDiamond()) << "the goods that the save did not take are not answered as kept";
}

TEST_F(DungeonRun, ObjectsStandOnTheirCellsAndAreNotPlacedTwice) {
    enterRoom();
    const Vec2 monsterCell{9, 7}, bossCell{7, 10}, chestCell{5, 7}, npcCell{7, 4};
    // Nodes do not sit exactly at the cell's position: this monster stands 20 lower, the boss
    // below 50 to the right.
    EXPECT_EQ(putMonster(monsterCell)->getPosition(), map().convertCoordToPosition(monsterCell) + Vec2(0, -20));
    put(bossCell, OccupyType::Boss, 5001);
    EXPECT_EQ(run().getMonsterForVec(bossCell)->getPosition(), map().convertCoordToPosition(bossCell) + Vec2(50, 0));
    TreasureItem* chest = putChest(chestCell);
    put(npcCell, OccupyType::GoldenTouch, NpcId::kGoldenTouch);

    // Counted once everything is placed: the two removals may neither add a node nor take one away
    // at once.
    const std::size_t nodes = screen().getMapLayer()->getChildren().size();
    EXPECT_TRUE(run().removeTreasure(chest));
    run().removeNPC(run().getNPCForVec(npcCell), false);
    EXPECT_EQ(screen().getMapLayer()->getChildren().size(), nodes);
    EXPECT_EQ(run().getTreasureForVec(chestCell), chest) << "an opened chest stays in the way";

    constexpr int kStoryPage = 1;
    put({4, 4}, OccupyType::StoryPage, kStoryPage);
    // Has to empty every kind of lookup, including the opened chest that removeTreasure left in
    // its cell. The story page is put down first so that drama objects are covered too.
    run().clearAll();
    EXPECT_FALSE(run().getMonsterForVec(monsterCell) || run().getTreasureForVec(chestCell) ||
                 run().getNPCForVec(npcCell) || run().getDramaObjectForVec({4, 4}));
}

TEST_F(DungeonRun, ADeadMonsterTakesOnlyItsOwnTrapsAlong) {
    constexpr int kSlime = 1008, kSlimePuddle = 11014, kSpikes = 11001;
    enterRoom();
    const Vec2 cell{10, 7};
    // The traps go into the cell's data before the monster is put there, since they are looked up
    // as objects right afterwards. The puddle is pushed first, which makes it traps[0] in the last
    // check.
    for (const int trap : {kSlimePuddle, kSpikes})
        map().getTileDataAtCoord(cell)->triggerObjectDatas.push_back(map().getTriggerObjectDataWithID(trap));
    MonsterBase* slime = putMonster(cell, kSlime);
    const auto traps = run().getTriggerObjectsForVec(cell);
    ASSERT_EQ(traps.size(), 2u);
    map().addTriggerObjectAreaCoords(cell, {cell});

    run().removeMonster(slime);
    // The puddle is looked for only after 0.4 seconds of play, which leaves its removal time to
    // finish.
    driver.wait(0.4f);
    const auto left = run().getTriggerObjectsForVec(cell);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->getData()->id, kSpikes);
    EXPECT_EQ(traps[0]->getParent(), nullptr);
}

TEST_F(DungeonRun, TheTavernIsAFloorWithoutARun) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(kTavernFloor));
    }
    LoadingLayer::start(LOADING_TYPE::Tavern);
    ASSERT_TRUE(driver.until("GameLayer"));
    EXPECT_TRUE(driver.sees("pub-tableandstool"));
    EXPECT_FALSE(driver.sees("GameItemLayer") || driver.sees("GameStatusLayer") || driver.sees("MiniMap"));
    // A set mark would make the next start look like the resumption of an interrupted run, though
    // the tavern has none to resume.
    EXPECT_FALSE(DataController::getIsCrash());
}

}  // namespace
