#include "tests/roles/HeroTest.h"

namespace {

/// The sample's balance: the real hero in what he starts with, without skills, potions or anything found.
class Newcomer : public HeroTest {
protected:
    AsInARun inARun;

    Newcomer() {
        for (GoodsData* piece : bag().getGoodsVec(GOODS_TYPE::Equipment))
            bag().wearEquipment(piece->asEquipment(), kChosenWearer);
        hero->refreshAttrData();
    }

    bool beats(int monsterId) {
        const engine::RefPtr monster =
            MonsterManager::getInstance()->createMonster(kNormal, monsterId, TOLM_DIFFICULTY_NORMAL, 0);
        monster->isBoss = monsterId == kBossIdolum;
        monster->coordinate = kStart + Vec2{1, 0};
        monster->initShow(false);
        room->addChild(monster);
        hero->handleAttack(monster->coordinate, Direction::Right, monster);
        const auto isOver = [&] { return !hero->judgeAlive() || hero->getHeroStatus() == HERO_STATUS::Free; };
        const bool won = driver.until(isOver, 60) && hero->judgeAlive();
        monster->removeItSelf();
        return won;
    }

    /// Three or four of the floor's three kinds, as the sample's floors hold them.
    bool clears(int floor) {
        const int first = 1001 + (floor - 1) / 2;
        for (int i = 0; i < 3 + floor % 2; ++i) {
            if (!beats(first + i % 3)) return false;
        }
        return true;
    }
};

TEST_F(Newcomer, ReachesTheFirstBossAndBeatsIt) {
    for (int floor = 1; floor <= 20; ++floor) ASSERT_TRUE(clears(floor)) << "floor " << floor;
    EXPECT_TRUE(beats(kBossIdolum));
}

}  // namespace
