/*
 * Checks how a floor finds room for what story events add: chests, characters, monsters, the
 * objects those monsters leave behind, and relics. The tests draw a small floor through the shared
 * fixture, call a placement method on the map and read the result back from the tile data. The
 * delayed appearance goes through TolmEventManager, whose flag and delay are set beforehand and
 * used up by the placement.
 */
#include "engine/scene/Director.h"
#include "foundation/DBUtil.h"
#include "managers/events/TolmEventManager.h"
#include "tests/map/FloorTest.h"

using namespace engine;
using namespace testing;

namespace {

using EventPlacement = FloorTest;

TEST_F(EventPlacement, TakesTheFirstNeighbourThatIsFreeOfHeroAndFurniture) {
    draw({"xxxxxx", "xx.xxx", "x..Lxx", "xx.xxx", "xxxxxx"});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(1));
    }
    map().setHeroCoord({2, 3});
    // The cells beside (2, 2) are (2, 1), (1, 2), the hero's (2, 3) and the furniture at (3, 2).
    // The first two calls use up the free pair, so the third answers (0, 0): no room.
    EXPECT_EQ(map().makeTargetAroundEventTreasure({2, 2}, 2003), Vec2(2, 1));
    EXPECT_EQ(map().makeTargetAroundEventNPCObject({2, 2}, NpcId::kGoldenTouch), Vec2(1, 2));
    EXPECT_EQ(map().makeTargetAroundEventTreasure({2, 2}, 2003), Vec2(0, 0));
    EXPECT_THAT(cellsWith(OccupyType::Chest), ElementsAre(Vec2(2, 1)));
    EXPECT_THAT(cellsWith(OccupyType::GoldenTouch), ElementsAre(Vec2(1, 2)));
}

TEST_F(EventPlacement, AnEventMonsterKeepsWhatItWillLeaveBehind) {
    const Vec2 pond = enter(1).entrance();
    at(pond).occupy(OccupyType::FishPond, NpcId::kFishPond);
    at(pond).fishingNumber = 4;
    at(pond).transmitNPCObject = NpcId::kFishPond;
    at(pond).relatedCoordinates = {{7, 8}};
    map().makeEventMonster(pond, 300001);
    EXPECT_TRUE(at(pond).isElite);
    EXPECT_THAT(at(pond).relatedCoordinates, ElementsAre(Vec2(7, 8)));

    // The pond's own data outlives the monster on the same cell: the 4 set before it came is read
    // back, and the pending id drops to 0 once it is used.
    map().makeEventMonsterTransmitNPCObject(pond, at(pond).transmitNPCObject);
    EXPECT_EQ(at(pond).occupyType, OccupyType::FishPond);
    EXPECT_EQ(at(pond).fishingNumber, 4);
    EXPECT_EQ(at(pond).transmitNPCObject, 0);

    // Here -1 is not an object id; it turns the cell into an exit.
    map().makeEventMonsterTransmitNPCObject(pond, -1);
    EXPECT_EQ(at(pond).type, TileType::Exit);
}

TEST_F(EventPlacement, AnObjectLeftByAMonsterIsPlacedAtOnceAndShownAfterTheDelay) {
    driver.show(Node::create());
    drawRoom(5);
    TolmEventManager& events = *TolmEventManager::getInstance();
    events.pendingTransmit = true;
    events.transmitDelay = 1.5f;
    map().makeEventMonsterTransmitNPCObject({2, 2}, NpcId::kEnchantment);
    EXPECT_EQ(at({2, 2}).occupyType, OccupyType::Enchantment);
    EXPECT_FALSE(events.pendingTransmit);
    EXPECT_EQ(events.transmitDelay, 0);
    // 1.4 s falls short of the 1.5 s delay and 1.6 s is past it, so the one waiting action must be
    // gone by the second check.
    driver.wait(1.4f);
    EXPECT_EQ(runningScene()->getActionCount(), 1);
    driver.wait(0.2f);
    EXPECT_EQ(runningScene()->getActionCount(), 0);
}

TEST_F(EventPlacement, ARelicCoversTwoCellsAndCountsAsBoughtOnceTriggered) {
    drawRoom(6);
    // A floor without a relic answers true as well; the answer is false while an untriggered one
    // lies there.
    EXPECT_TRUE(map().relicTreasureBought());
    map().makeRelicTreasureObject({2, 2}, "7");
    EXPECT_EQ(at({2, 2}).expandField, "7");
    EXPECT_THAT(cellsWith(OccupyType::RelicPart), ElementsAreArray(at({2, 2}).relatedCoordinates));
    EXPECT_FALSE(map().relicTreasureBought());
    map().triggerTile({2, 2}, false);
    EXPECT_TRUE(map().relicTreasureBought());
}

}  // namespace
