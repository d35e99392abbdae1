#include "tests/Layer/workshops/WorkshopTest.h"

using namespace engine;

namespace {

class EnchantmentDesk : public DungeonWorkshopTest {
protected:
    static constexpr const char* kButton = "btn_enchant_enchantconfirm.png";
    static constexpr int kMpPerMaterial = 7;

    EnchantmentDesk() {
        gain(kTooth, 3);
        gain(kMoss, 2);
        gain(kFlint, 1)->setLock(true);
        bumpInto(NpcId::kEnchantment);
        awaitInput();
    }

    Vec2 slotPlace(int index) { return {270 + 88 * index, 944}; }

    std::array<int, 3> materials() {
        std::array<int, 3> ids{};
        for (Node* node : driver.shownNodes()) {
            const auto* cell = dynamic_cast<GoodsView*>(node);
            for (int i = 0; cell && i < 3; ++i) {
                if (cell->getCellRect().contains(slotPlace(i))) ids[i] = cell->getGoodsData()->goods_id;
            }
        }
        return ids;
    }

    static const BaseData* enchantment() { return held(kWornSword)->asEquipment()->plusData; }
};

TEST_F(EnchantmentDesk, AHitIsPaidOnceAndSavedEvenWhenTheApplicationLeavesInMidAnimation) {
    for (const int id : {kWornSword, kTooth, kMoss}) dragFromBag(id);
    const int mp = hero().getMp();
    alwaysDraw(0);
    press(kButton);
    EXPECT_EQ(hero().getMp(), mp - 2 * kMpPerMaterial);
    visitBackground();
    awaitInput();
    EXPECT_EQ(materials(), (std::array<int, 3>{}));
    EXPECT_FALSE(driver.sees(kButton));
    close();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));

    engine::random::setSource({});
    killAndResume();
    ASSERT_TRUE(enchantment());
    EXPECT_FALSE(enchantment()->makeAttrDesArr().empty());
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));
}

TEST_F(EnchantmentDesk, AMissStillCostsAndTooLittleMpForbidsTheNextTry) {
    hero().addMp(2 * kMpPerMaterial - 1 - hero().getMp(), false);
    for (const int id : {kWornSword, kTooth}) dragFromBag(id, kOnNpc);
    alwaysDraw(99);
    press(kButton);
    awaitInput();
    EXPECT_FALSE(enchantment());
    EXPECT_EQ(stackSize(kTooth), 2);
    EXPECT_TRUE(says(700002));

    dragFromBag(kTooth);
    EXPECT_TRUE(says(521031));
    EXPECT_FALSE(driver.sees(kButton));
    EXPECT_FALSE(driver.sees("ui_enchant_enchantinfo_enable.png"));
}

TEST_F(EnchantmentDesk, EveryPieceIsEitherInASlotOrInTheBag) {
    dragFromBag(kFlint);
    for (int i = 0; i < 3; ++i) dragFromBag(kTooth);
    dragFromBag(kMoss);
    EXPECT_EQ(materials(), (std::array{kTooth, kTooth, kTooth}));
    EXPECT_FALSE(held(kTooth));

    dragFromBag(kMoss, slotPlace(2));
    driver.drag(slotPlace(1), kOnBag);
    driver.drag(slotPlace(0), slotPlace(1));
    EXPECT_EQ(materials(), (std::array{kTooth, 0, kMoss}));
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));

    driver.enterBackground();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(3, 2));
    driver.enterForeground();
    EXPECT_EQ(materials(), (std::array{kTooth, kMoss, 0}));

    driver.back();
    visitBackground();
    driver.wait(1);
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(3, 2));
}

TEST_F(EnchantmentDesk, ADragIsCalledOffByTheBackgroundAndByTheBackKey) {
    dragFromBag(kTooth);
    for (const bool leaves : {true, false}) {
        input::touchBegan(slotPlace(0));
        input::touchMoved(kOnBag);
        leaves ? visitBackground() : driver.back();
        driver.wait(0.2f);
        input::touchEnded(kOnBag);
        EXPECT_EQ(stackSize(kTooth), leaves ? 2 : 3);
    }
}

}  // namespace
