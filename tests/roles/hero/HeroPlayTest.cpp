/*
 * Walks the hero onto the stairs twice, with the exit flag set and then cleared, to check that he
 * asks first, can turn back, and is held once he goes.
 */
#include "foundation/DBUtil.h"
#include "map/model/TriggerObjectData.h"
#include "tests/roles/HeroTest.h"

using namespace engine;
using enum HERO_STATUS;

TEST_F(HeroTest, TheStairsAskFirstAndHoldHimUntilTheNextFloor) {
    at({4, 3}).type = TileType::Exit;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setExitFlag(true));
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(1));
    }
    hero->uiOperationMove(Direction::Right, OperationType::Click);
    EXPECT_EQ(hero->getHeroStatus(), Held);
    driver.step();
    // Backing out of the question must give the controls back without moving him.
    driver.back();
    EXPECT_EQ(hero->getHeroStatus(), Free);
    EXPECT_EQ(hero->getVec(), kStart);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setExitFlag(false));
    }
    hero->uiOperationMove(Direction::Right, OperationType::Click);
    driver.wait(1);
    EXPECT_EQ(hero->getVec(), Vec2(4, 3));
    // While he waits for the next floor, a return to town is refused.
    EXPECT_FALSE(hero->backTown(nullptr, false));
    // Taking him out and adding him again stands for his arrival on the next floor, which frees
    // him.
    room->removeAllChildren();
    room->addChild(hero);
    EXPECT_EQ(hero->getHeroStatus(), Free);
}

// Fighting

// Dying

// Looks

// Effects
