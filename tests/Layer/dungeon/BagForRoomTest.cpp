/*
 * Drives one gift through a full bag: its callback stays unanswered while the bag is open, and
 * closing the bag, once there is room, both settles it and hands the status bars back to the
 * dungeon screen.
 */
#include <optional>

#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/TipsLayer.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "tests/support/FightTest.h"

using namespace engine;

namespace {

using BagForRoom = FightTest;

TEST_F(BagForRoom, AGiftThatFindsTheBagFullGivesTheDungeonItsBarsBackWhenTheBagCloses) {
    enterRoom();
    fillBag();
    // Stays empty until the callback runs, so an unanswered gift differs from a refused one.
    std::optional<bool> granted;
    MultifunctionControlManager::getInstance()->getRewardAndView("10001,1", [&](bool yes) { granted = yes; });
    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
    ASSERT_TRUE(driver.until("BagRootLayer", 1));
    EXPECT_NE(GameStatusLayer::getInstance()->getParent(), &screen()) << "the bag shows them meanwhile";
    makeRoomInBag(1);

    ASSERT_TRUE(driver.tap("ui_icon_package_back.png"));
    ASSERT_TRUE(driver.until([&] { return granted.has_value(); }, 3));
    EXPECT_TRUE(*granted) << "the gift went into the room made";
    EXPECT_EQ(GameStatusLayer::getInstance()->getParent(), &screen());
    EXPECT_TRUE(driver.sees("ui_gaming_playerstate_hp_2.png"));
}

}  // namespace
