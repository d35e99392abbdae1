/*
 * Runs doEnchantment on a sword with a tooth as the material, and checks that MP, material and
 * piece change together or not at all. The fixture works out the offer once, and the tests set the
 * hero's MP relative to its cost. Refusals come from too little MP, from having no hero and from a
 * run commit that fails.
 */
#include "managers/workshops/EnchantmentWork.h"

#include "data/ItemData.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/EnchantmentRules.h"
#include "state/StoredManager.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kTooth = 90130, kSword = 10000;

class EnchantmentWork : public HeroTest {
protected:
    EnchantmentWork() {
        piece = receive(kSword)->asEquipment();
        tooth = receive(kTooth);
        offer = EnchantmentOffer::of(piece->level, {tooth->asItem()}, bag().getZoneDict());
    }

    enchantment_work::Outcome enchant() {
        const DBUtil::PreparingSave preparing;
        return enchantment_work::doEnchantment(offer, *piece, {tooth}).outcome;
    }

    EquipmentData* piece = nullptr;
    // Holds a reference of its own, so the stack's count can be read whatever the bag does with
    // it.
    engine::RefPtr<GoodsData> tooth;
    EnchantmentOffer offer;
};

TEST_F(EnchantmentWork, WithoutTheMpOrOutsideARunNothingIsTakenNorDrawn) {
    ASSERT_GT(offer.mpCost, 0);
    {
        const DBUtil::PreparingSave preparing;
        // Leaves the hero exactly one MP short, which needs the cost above zero that was asserted
        // first.
        hero->addMp(offer.mpCost - 1 - hero->getMp(), false);
    }
    alwaysRoll(0);
    EXPECT_EQ(enchant(), enchantment_work::Outcome::LacksMp);
    EXPECT_EQ(hero->getMp(), offer.mpCost - 1);

    // The town has no hero of a run to pay in MP.
    {
        const DBUtil::PreparingSave preparing;
        // The MP now equals the cost, so the missing hero is the one reason left to refuse.
        hero->addMp(1, false);
    }
    GameLogic::getInstance()->destroyHero();
    EXPECT_EQ(enchant(), enchantment_work::Outcome::LacksMp);
    EXPECT_EQ(tooth->have_num, 1);
    EXPECT_FALSE(piece->plusData);
}

TEST_F(EnchantmentWork, InARunTheWorkIsKeptOnlyWithTheRunsCommit) {
    saveCycle::createTables();
    {
        const DBUtil::PreparingSave preparing;
        hero->addMp(offer.mpCost - hero->getMp(), false);
    }
    alwaysRoll(0);
    game().currentScene = GameScene::Dungeon;
    {
        const RefusedRunCommits refused;
        EXPECT_EQ(enchant(), enchantment_work::Outcome::NotSaved);
        // The work asks for the run's commit once; when that is refused, the changes made in
        // memory are taken back too.
        EXPECT_EQ(refused.asked, 1);
    }
    EXPECT_EQ(hero->getMp(), offer.mpCost);
    EXPECT_EQ(tooth->have_num, 1);
    EXPECT_FALSE(piece->plusData);

    EXPECT_EQ(enchant(), enchantment_work::Outcome::Done);
    EXPECT_EQ(hero->getMp(), 0);
    EXPECT_FALSE(bag().getGoldPointItem(kTooth, false)) << "the material's stack is used up";
    game().currentScene = GameScene::Town;
}

}  // namespace
