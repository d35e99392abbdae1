#include "engine/scene/Director.h"
#include "managers/events/TolmEventManager.h"
#include "tests/map/FloorTest.h"

using namespace engine;
using namespace testing;

namespace {

using EventPlacement = FloorTest;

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
    driver.wait(1.4f);
    EXPECT_EQ(runningScene()->getActionCount(), 1);
    driver.wait(0.2f);
    EXPECT_EQ(runningScene()->getActionCount(), 0);
}

}  // namespace
