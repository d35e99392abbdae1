/*
 * Checks strengthening and remodelling against a purse of known size: what is paid, what happens
 * to the pieces, and which outcome is reported. The fixture fills the purse and gains a plain helm
 * to work on and a golden one to use up. Failures are provoked by prices beyond the purse, by
 * refused writes and by a refused run commit, and each must leave purse and pieces as they were.
 */
#include "managers/workshops/SmithyWork.h"

#include "data/EquipmentData.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

using namespace sample;
using smithy_work::Currency;
using smithy_work::Outcome;

namespace {

class SmithyWork : public InventoryTest {
protected:
    SmithyWork() {
        // A strengthening counts in the tasks.
        EXPECT_TRUE(NewTaskManager::getInstance()->initTable());
        // Adding the difference sets the purse to exactly 10 stones, 1000 gold and 100 diamonds,
        // and the tests below count on these numbers.
        EXPECT_TRUE(game().addStrengtheningStone(kNormal, 10 - stones()));
        EXPECT_TRUE(game().addGold(kNormal, 1000 - gold()));
        EXPECT_TRUE(GameController::addDiamond(100 - diamonds()));
        target = gain(kPlainHelm)->asEquipment();
        material = gain(kGoldenHelm)->asEquipment();
    }

    static int stones() { return game().getStrengtheningStone(kNormal); }
    static int gold() { return game().getGold(kNormal); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static smithy_work::Payment price(Currency currency, int amount) { return {currency, amount, kNormal}; }

    // Plain pointers to pieces held by the inventory. After a reload the tests look the pieces up
    // again with held() instead of using these.
    EquipmentData* target = nullptr;
    EquipmentData* material = nullptr;
};

TEST_F(SmithyWork, AStrengtheningIsPaidTakesTheMaterialAndRaisesThePieceAsItsRateDraws) {
    // Copied before the reload, to show later that the same piece was raised and not replaced by a
    // new one.
    const int targetId = target->have_id;
    const smithy_work::Strengthening done =
        smithy_work::strengthen(price(Currency::Stones, 4), target, material, 100, nullptr, 0);
    EXPECT_EQ(done.outcome, Outcome::Done);
    EXPECT_TRUE(done.success);
    reloadInTown();
    EXPECT_EQ(stones(), 6);
    EXPECT_EQ(held(kGoldenHelm), nullptr);
    ASSERT_NE(held(kPlainHelm), nullptr);
    EXPECT_EQ(held(kPlainHelm)->have_id, targetId);
    EXPECT_EQ(held(kPlainHelm)->strengthen_level, 1);
}

TEST_F(SmithyWork, WorkThatCannotBePaidIsNotDone) {
    // The first three prices are one more than the purse holds. A price of 0 is refused as well,
    // with the currency's own outcome, although there is gold enough.
    const std::pair<smithy_work::Payment, Outcome> cases[] = {{price(Currency::Stones, 11), Outcome::TooFewStones},
                                                              {price(Currency::Gold, 1001), Outcome::TooLittleGold},
                                                              {price(Currency::Diamonds, 101), Outcome::TooFewDiamonds},
                                                              {price(Currency::Gold, 0), Outcome::TooLittleGold}};
    for (const auto& [payment, outcome] : cases) {
        EXPECT_EQ(smithy_work::strengthen(payment, target, material, 100, nullptr, 0).outcome, outcome);
        EXPECT_EQ(smithy_work::remodel(payment, target, 0), outcome);
    }
    EXPECT_EQ(target->strengthen_level, 0);
    EXPECT_NE(held(kGoldenHelm), nullptr);
    EXPECT_EQ(std::tuple(stones(), gold(), diamonds()), std::tuple(10, 1000, 100));
}

TEST_F(SmithyWork, ARemodelIsPaidInItsCurrency) {
    EXPECT_EQ(smithy_work::remodel(price(Currency::Diamonds, 30), target, 0), Outcome::Done);
    EXPECT_EQ(diamonds(), 70);
    EXPECT_EQ(smithy_work::remodel(price(Currency::Gold, 300), target, 0), Outcome::Done);
    EXPECT_EQ(gold(), 700);
}

TEST_F(SmithyWork, WorkThatTheSaveCannotKeepLeavesThePiecesAndThePurse) {
    {
        const RefusedWrites full;
        EXPECT_EQ(smithy_work::strengthen(price(Currency::Stones, 4), target, material, 100, nullptr, 0).outcome,
                  Outcome::NotSaved);
    }
    // Read without a reload, so the amounts and pieces in memory must have been restored, not just
    // those in the save.
    EXPECT_EQ(stones(), 10);
    ASSERT_NE(held(kGoldenHelm), nullptr);
    EXPECT_EQ(held(kPlainHelm)->strengthen_level, 0);
}

TEST_F(SmithyWork, InARunWorkIsKeptOnlyWithTheRunsCommit) {
    saveCycle::createTables();
    // In the dungeon the work goes through the run's commit, which is asked for once. When it is
    // refused the 100 diamonds stay; the same call then succeeds and leaves 70.
    game().currentScene = GameScene::Dungeon;
    {
        const RefusedRunCommits refused;
        EXPECT_EQ(smithy_work::remodel(price(Currency::Diamonds, 30), target, 0), Outcome::NotSaved);
        EXPECT_EQ(refused.asked, 1);
    }
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(smithy_work::remodel(price(Currency::Diamonds, 30), target, 0), Outcome::Done);
    EXPECT_EQ(diamonds(), 70);
    game().currentScene = GameScene::Town;
}

}  // namespace
