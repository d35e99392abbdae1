/*
 * Plays floor-wide effects in a running dungeon and checks both the tile data and the nodes on
 * screen. The effects work with a delay: a map call starts them, the driver lets time pass, and
 * then the traps, monsters or objects are examined. Several tests act within that delay, by using
 * the effect again or by changing floors, to show that a pending effect touches just the floor and
 * cells it was started for.
 */
#include "managers/events/TolmEventManager.h"
#include "map/objects/DramaObject.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MiniMap.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

// From the sample tables.
constexpr int kSpikes = 11001, kMimic = 1009, kSidePage = 120001;

class FloorEffects : public DungeonTest {
protected:
    FloorEffects() { enterRoom(); }

    static TileData& at(Vec2 cell) { return *map().getTileDataAtCoord(cell); }

    // The tile data comes first and the nodes are rebuilt from it. The RefPtr matters: tests ask a
    // trap for its parent after the floor has dropped it, when nothing else may keep it alive.
    static RefPtr<TriggerObjectNode> laySpikes(Vec2 cell) {
        at(cell).triggerObjectID = {kSpikes};
        at(cell).triggerObjectDatas = {map().getTriggerObjectDataWithID(kSpikes)};
        run().rebuildTraps({&at(cell)});
        return run().getTriggerObjectsForVec(cell).at(0);
    }

    /// Another floor, on which the room's cells exist too.
    static void leaveRoom() {
        // The game's floor number is set before the run is switched to that floor.
        EXPECT_TRUE(game().setCurrentFloor(2));
        run().updateMapToLevel(2);
    }
};

TEST_F(FloorEffects, DisarmingLeavesWhatStandsOnTheTrapsAlone) {
    const Vec2 monsterCell{9, 7}, pageCell{7, 9};
    const RefPtr monster = putMonster(monsterCell);
    put(pageCell, OccupyType::StoryPage, kSidePage);
    const RefPtr page = run().getDramaObjectForVec(pageCell);
    const RefPtr underMonster = laySpikes(monsterCell), underPage = laySpikes(pageCell);

    map().disarmTrap();
    ASSERT_TRUE(driver.until("fx_wallbreak", 1.3f));
    driver.wait(1.4f);
    EXPECT_FALSE(underMonster->getParent() || underPage->getParent());
    EXPECT_TRUE(run().getTriggerObjectsForVec(monsterCell).empty());
    // Comparing pointers shows that these are the same nodes as before, not equal ones built anew.
    EXPECT_EQ(run().getMonsters(), std::vector{monster});
    EXPECT_EQ(run().getDramaObjectForVec(pageCell), page.get());
    EXPECT_FALSE(driver.sees("DramaObject#2"));
}

TEST_F(FloorEffects, ASecondDisarmingBeforeTheFirstEndsClearsItsOwnTrapsToo) {
    const Vec2 first{8, 7}, second{6, 7};
    const RefPtr firstTrap = laySpikes(first);
    map().disarmTrap();
    driver.wait(0.5f);
    const RefPtr secondTrap = laySpikes(second);
    map().disarmTrap();
    // The uses are 0.5 s apart, so this ends 2.5 s after the first and 2 s after the second. The
    // second trap was laid after the first use had begun and can be cleared only by the second.
    driver.wait(2);
    EXPECT_FALSE(firstTrap->getParent());
    EXPECT_FALSE(secondTrap->getParent()) << "the second use waits for its own turn";
    EXPECT_TRUE(run().getTriggerObjectsForVec(second).empty());
}

TEST_F(FloorEffects, DisarmingDoesNotReachIntoTheNextFloor) {
    const Vec2 cell{9, 7};
    laySpikes(cell);
    map().disarmTrap();
    leaveRoom();
    // The new trap lies on the same coordinates as the old one, so an effect that remembered cells
    // by position alone would remove it.
    const RefPtr nextFloorsTrap = laySpikes(cell);

    EXPECT_FALSE(driver.until("fx_wallbreak", 2));
    EXPECT_TRUE(nextFloorsTrap->getParent());
}

TEST_F(FloorEffects, AnObjectThatIsStillToAppearStaysBehindWithItsFloor) {
    const Vec2 cell{9, 7};
    // With the flag and a delay of 1 s the object is due after the floor change, and the wait of
    // 1.5 s runs past that moment.
    TolmEventManager::getInstance()->pendingTransmit = true;
    TolmEventManager::getInstance()->transmitDelay = 1;
    map().makeEventMonsterTransmitNPCObject(cell, NpcId::kEnchantment);
    leaveRoom();
    driver.wait(1.5f);
    EXPECT_FALSE(run().getNPCForVec(cell));
}

TEST_F(FloorEffects, EveryMonsterComesBackOnceAsAnEliteOfItsOwnKind) {
    const std::pair<Vec2, int> monsters[] = {{{9, 7}, kWeakMonster}, {{4, 7}, kMimic}};
    for (const auto& [cell, id] : monsters) putMonster(cell, id);

    map().tileMonsterTransformation(1);
    driver.wait(2);
    // The count would show a monster that was added without its predecessor being taken away.
    ASSERT_EQ(run().getMonsters().size(), 2u);
    for (const auto& [cell, id] : monsters) {
        EXPECT_EQ(run().getMonsterForVec(cell)->monsterId, id);
        EXPECT_EQ(at(cell).occupyType, OccupyType::Monster);
        EXPECT_TRUE(at(cell).isElite && at(cell).rare == 1);
    }
}

TEST_F(FloorEffects, ALocatedChestIsMarkedOnTheLargeMinimap) {
    const Vec2 cell{2, 12};
    putChest(cell);
    // The chest was put down after the room was entered, so the map's lists of useful cells are
    // gathered again before the search.
    map().prepareUsefulTileData();

    map().locateTreasure();
    ASSERT_TRUE(driver.until("effect_boxshow_2020_map", 3));
    const Node* icon = screen().getAtlasMap()->getTileAtCoord(cell);
    // Marker and icon are compared in world space, which holds whatever parents and scales the two
    // nodes have.
    const Vec2 marker = driver.find("effect_boxshow_2020_map")->convertToWorldSpace({});
    EXPECT_LT(marker.distance(icon->getWorldBoundingBox().centre()), 1);
}

}  // namespace
