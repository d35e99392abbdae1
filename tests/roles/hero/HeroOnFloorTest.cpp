#include "map/model/TileData.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/DungeonTest.h"

using namespace engine;
using enum HERO_STATUS;

namespace {

class HeroOnFloor : public DungeonTest {
protected:
    HeroOnFloor() { enterRoom(); }

    /// Lays standing traps that hit for 1 on the next cells to the right, too slowly to hit twice.
    static void layField(TriggerObjectType type, int cells) {
        constexpr int kPoison = 11004, kLoopingVisual = 207;
        TriggerObjectData* trap = TriggerObjectData::create(map().getTriggerObjectDataWithID(kPoison));
        trap->type = type;
        trap->value1 = 1;
        trap->value2 = 1000;
        trap->heroeffect = kLoopingVisual;
        TileDatas tiles;
        for (int i = 1; i <= cells; ++i) {
            tiles.push_back(map().getTileDataAtCoord(hero().getVec() + Vec2(i, 0)));
            tiles.back()->triggerObjectDatas.push_back(trap);
        }
        run().rebuildTraps(tiles);
    }

    static int overheadVisuals() { return static_cast<int>(hero().getNodeForSlot(kMountIcon)->getChildren().size()); }
};

}  // namespace

TEST_F(HeroOnFloor, AFieldHurtsOnEnteringAndKeepsOneVisualUntilHeLeaves) {
    for (const auto& [type, hits] : {std::pair{4, 1}, {10, 3}}) {
        hero().setVec({1, type});
        layField(type, 5);
        const int hp = hero().getHp();
        const auto stepRight = [this] {
            hero().uiOperationMove(Direction::Right, OperationType::Click);
            driver.wait(0.3f);
        };
        for (int i = 0; i < 5; ++i) stepRight();
        EXPECT_EQ(hp - hero().getHp(), hits) << "trap type " << type;
        EXPECT_EQ(overheadVisuals(), 1);
        stepRight();
        EXPECT_EQ(overheadVisuals(), 0);
    }
}

TEST_F(HeroOnFloor, AChestIsOpenedFromBesideAndGoldByWalkingOverIt) {
    const Vec2 chest = besideHero(Direction::Up), gold = besideHero(Direction::Left);
    putChest(chest);
    put(gold, OccupyType::Gold, 3001);
    step(Direction::Up);
    driver.wait(3);
    EXPECT_TRUE(map().getTileDataAtCoord(chest)->isTriggered);
    EXPECT_EQ(hero().getVec(), kRoomCentre);

    const int before = game().getGold(TOLM_MODE_NORMAL);
    hero().uiOperationMove(Direction::Left, OperationType::Click);
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), gold);
    EXPECT_GT(game().getGold(TOLM_MODE_NORMAL), before);
}

TEST_F(HeroOnFloor, ABumpStartsTheFightAndDeathLeadsToTheReviveScreen) {
    putMonster(besideHero());
    step(Direction::Right);
    ASSERT_EQ(hero().getHeroStatus(), Fighting);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(1, 0));
    EXPECT_GT(hero().getExp(), 0);

    hero().addHp(static_cast<float>(1 - hero().getHp()), false);
    putMonster(besideHero(), 1030);
    step(Direction::Right);
    ASSERT_TRUE(untilStatus(Dead));
    EXPECT_TRUE(driver.until("GameReviveLayer"));
}
