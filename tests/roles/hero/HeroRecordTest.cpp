#include "tests/roles/HeroTest.h"

// The sample's levels end at 30, 100, 210, 360... experience, and each adds 18 HP.

TEST_F(HeroTest, ALevelUpFillsToTheBuffedMaximum) {
    bless(BuffData::kMaxHpPercent, 50);
    hero->addHp(50, false);
    hero->addExp(31);
    EXPECT_GE(hero->getHp(), 118 + 50);
    EXPECT_EQ(hero->getHp(), hero->getMaxHp());
}

TEST_F(HeroTest, ATrialPieceReplacesTheOneOfItsSlot) {
    wear(nullptr, EquipSlot::Helm)->hp = 20;
    for (const auto& [slot, hp] : {std::pair{EquipSlot::Helm, 107}, {EquipSlot::Ring, 127}}) {
        EquipmentData* trial = blankPiece(slot);
        trial->hp = 7;
        EXPECT_EQ(hero->tryGoodsData(trial)->hp, hp);
    }
}
