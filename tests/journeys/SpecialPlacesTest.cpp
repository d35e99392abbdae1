/*
 * Plays through places that ordinary floors rarely show and checks each both on the generated map
 * and in what the hero meets there. The boss test only builds maps and asks the route finder about
 * them, while the others move a hero with walkTo and step and wait for the screens that follow.
 * The fixture finds cells by their occupant and goes down until a floor has what a test needs. The
 * tests share the game's current floor and loaded map, so a cell looked up on one floor says
 * nothing about the next.
 */
#include "Layer/shell/LoadingLayer.h"
#include "foundation/DBUtil.h"
#include "managers/story/DramaManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/FloorCodes.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

namespace {

/// Boss halls, secret rooms, story pages and the tavern, as the generator makes them.
class SpecialPlaces : public DungeonTest {
protected:
    // Gives the first match in the loaded map's used cells, or null when there is none, so callers
    // check before they read from it.
    static const TileData* cellWith(OccupyType occupant) {
        const TileDatas& cells = map().mapData->usedTileDatas;
        const auto found = std::ranges::find(cells, occupant, &TileData::occupyType);
        return found == cells.end() ? nullptr : *found;
    }

    /// Goes down floor by floor until one is as wanted.
    [[nodiscard]] static bool descendUntil(const std::function<bool()>& isWanted) {
        // The search starts below the current floor, which is itself never tested: from floor 1
        // the first candidate is 2. When nothing fits, the game is left on the last floor tried.
        for (int floor = game().getCurrentFloor() + 1; floor <= kLastOrdinaryFloor; ++floor) {
            EXPECT_TRUE(game().setCurrentFloor(floor));
            run().updateMapToLevel(floor);
            if (isWanted()) return true;
        }
        return false;
    }

    static bool isCollected(int pageId) { return DramaManager::getInstance()->getDramaDataWithID(pageId)->collected; }
};

TEST_F(SpecialPlaces, NoWayLeadsPastALivingBoss) {
    const auto isBoss = [](const TileData& tile) {
        return tile.occupyType == OccupyType::Boss || tile.occupyType == OccupyType::BossPart;
    };
    const auto isPrize = [](const TileData* tile) {
        return tile->type == TileType::Exit || tile->occupyType == OccupyType::ReturnPortal ||
               tile->occupyType == OccupyType::Chest;
    };
    // Four worlds with three floors each make twelve halls, and three prizes in each make 36
    // routes.
    const std::pair<TOLM_MODE, int> worlds[] = {
        {TOLM_MODE_NORMAL, 1}, {TOLM_MODE_NORMAL, 3}, {TOLM_MODE_DREAM, 1}, {TOLM_MODE_DREAM, 2}};
    for (const auto& [mode, difficulty] : worlds) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
            EXPECT_TRUE(game().setChooseDifficulty(mode, difficulty));
        }
        // The same floor numbers come back in every world, so a hall cached for the previous world
        // could otherwise be checked in place of the new one.
        map().cleanUpAllMapCaches();
        for (const int floor : {1001, 1004, 1005}) {
            SCOPED_TRACE(fmt::format("mode {}, difficulty {}, floor {}", int{mode}, difficulty, floor));
            {
                const DBUtil::PreparingSave preparing;
                EXPECT_TRUE(game().setCurrentFloor(floor));
            }
            const MapData& hall = *map().getMapData(floor);
            // The exact count also keeps the loop below from passing on a hall where it finds
            // nothing to check.
            EXPECT_EQ(std::ranges::count_if(hall.usedTileDatas, isPrize), 3);
            for (const TileData* tile : hall.usedTileDatas) {
                if (!isPrize(tile)) continue;
                // With boss cells as obstacles there must be no first step, and without them there
                // must be one. The second check shows that it is the boss, not a wall, that closes
                // the way.
                EXPECT_EQ(steering::firstStep(hall.entrance(), tile->coord(), isBoss), Direction::None);
                EXPECT_NE(steering::firstStep(hall.entrance(), tile->coord()), Direction::None);
            }
        }
    }
}

TEST_F(SpecialPlaces, ASidePageLiesOnItsFloorUntilItIsRead) {
    enterDungeon(1);
    makeHeroMighty();
    ASSERT_TRUE(descendUntil([] { return cellWith(OccupyType::StoryPage) != nullptr; }));
    // Position and page id are copied before the walk, because reading the page empties the cell
    // and cellWith would no longer find it.
    const Vec2 cell = cellWith(OccupyType::StoryPage)->coord();
    const int page = cellWith(OccupyType::StoryPage)->objectID;

    ASSERT_TRUE(walkTo(cell));
    ASSERT_TRUE(driver.until("DramaContentLayer", 2));
    EXPECT_TRUE(isCollected(page));
    EXPECT_EQ(map().getOccupyTypeAtCoord(cell), OccupyType::None);
    // The cell was just seen to be empty, so an occupant is not what makes makeDrama refuse the
    // collected page.
    EXPECT_FALSE(map().makeDrama(map().getTileDataAtCoord(cell), page, false));
}

TEST_F(SpecialPlaces, TheTavernsDoorLeadsBackToTown) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(kTavernFloor));
    }
    LoadingLayer::start(LOADING_TYPE::Tavern);
    ASSERT_TRUE(driver.until("fx_pub_door"));
    driver.wait(1);

    step(Direction::Down);
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_FALSE(MammoxBarManager::getInstance()->isInBar);

    enterDungeon(1);
    EXPECT_EQ(map().mapData->name, "map1");
    EXPECT_TRUE(driver.sees("MiniMap"));
}

/// By difficulty: the page lies on the desk in the first world, and on the bed in the second.
class SecretRoom : public SpecialPlaces, public testing::WithParamInterface<int> {};

TEST_P(SecretRoom, HoldsItsMainPageEvenAfterACrash) {
    enterDungeon(1, TOLM_MODE_NORMAL, GetParam());
    makeHeroMighty();
    ASSERT_TRUE(descendUntil([] {
        const MapConfig config = map().getMapConfig();
        return !config.mainDramaID.empty() && !config.isEventBackRoom && map().mapData->backRoomRect != Rect{};
    }));
    // Taken before the crash, so that the page collected after the resume is compared with the one
    // the floor promised earlier.
    const int page = map().getMapConfig().mainDramaID.back();
    ASSERT_TRUE(walkTo(map().mapData->backRoomEntrance));
    // The commit comes before the kill, so the resumed game has the floor and the hero's place in
    // the save to start from.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();

    // Looked up only after the resume, on the map that the restarted game has loaded.
    const TileData* spot = cellWith(OccupyType::StoryTrigger);
    // Around the page and the furniture, which a bump would take or which stays put.
    const auto inTheWay = [](const TileData& tile) {
        return tile.occupyType == OccupyType::StoryTrigger || tile.occupyType == OccupyType::DecorationPart;
    };
    // The hero stops one cell above the page, so that the single step down is what takes it: for a
    // page at (4, 5) he walks to (4, 6).
    ASSERT_TRUE(spot && walkTo(spot->coord() + Vec2{0, 1}, inTheWay));
    EXPECT_TRUE(driver.sees("fx_map_storypaper"));
    step(Direction::Down);
    ASSERT_TRUE(driver.until("DramaContentLayer", 2));
    EXPECT_TRUE(isCollected(page));
    driver.wait(1);
    driver.back();
    EXPECT_TRUE(untilStatus(HERO_STATUS::Free, 2));
    EXPECT_FALSE(cellWith(OccupyType::StoryTrigger));
}

// Each value becomes the difficulty given to enterDungeon, so the whole journey runs twice in
// normal mode.
INSTANTIATE_TEST_SUITE_P(Worlds, SecretRoom, testing::Values(1, 3));

}  // namespace
