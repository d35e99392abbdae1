/*
 * Checks that a gold boost and its buff change places as one: the save holds either the boost or
 * its effect, through kills and refused writes. The fixture commits a run with two boosts in the
 * bag, the tests drink one, and the saved state is then loaded as a continued run would load it.
 * The last test takes the daily dungeon's way home while the marks of the run's end are refused.
 */
#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/RunHandover.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

constexpr int kGoldBuff = 5090002;

class BoostInRun : public DungeonTest {
protected:
    BoostInRun() {
        enterRoom();
        GoodsData* boosts = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, sample::kGoldBoost);
        // Two, so that one drink leaves a countable rest: 2 means not drunk, 1 means drunk once.
        boosts->setHaveNum(2);
        EXPECT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_NORMAL, boosts, false));
        // The tests compare against the save, so the boosts must be in it before the first drink.
        EXPECT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static GoodsData* boosts() { return bag().getGoldPointItem(sample::kGoldBoost, false); }
    static bool buffed(const BuffList& buffs) {
        return std::ranges::any_of(buffs, [](const BuffPtr& buff) { return buff->id == kGoldBuff; });
    }

    /// What the use told, once.
    static std::vector<bool> drink() {
        // A list instead of a flag shows an answer that came twice or not at all. It is captured
        // by reference, so the answer has to come before this returns.
        std::vector<bool> told;
        boosts()->use([&told](bool used) { told.push_back(used); }, true);
        return told;
    }
};

}  // namespace

TEST_F(BoostInRun, AKillAtAnyWriteLeavesTheBoostInTheBagWithoutItsBuffOrItsBuffWithoutTheBoost) {
    const int kills = killAtEveryWrite([] { EXPECT_EQ(drink(), std::vector{true}); },
                                       [] {
                                           // What a run continued after the kill reads.
                                           saveCycle::loadForRun(TOLM_MODE_NORMAL, true);
                                           // An empty bag gives no item at all. It counts as 0,
                                           // which fits neither allowed state and fails the trial.
                                           const int left = boosts() ? boosts()->have_num : 0;
                                           const bool buff = buffed(BuffData::readSaved());
                                           EXPECT_TRUE((left == 2 && !buff) || (left == 1 && buff))
                                               << left << " boosts left, buff " << buff;
                                           return (left == 2 && !buff) || (left == 1 && buff);
                                       });
    EXPECT_GE(kills, 1);
}

TEST_F(BoostInRun, ADrinkThatTheSaveRefusesIsToldAndLeavesTheBoostInTheBagAndNoBuff) {
    {
        const RefusedWrites full;
        EXPECT_EQ(drink(), std::vector{false});
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    EXPECT_EQ(boosts()->have_num, 2);
    EXPECT_FALSE(buffed(TolmBuffManager::getInstance()->heroBuffs));

    // The refused drink must not have left a buff behind in memory, or this one would be turned
    // down like the next.
    EXPECT_EQ(drink(), std::vector{true});
    EXPECT_EQ(drink(), std::vector{false}) << "its buff lasts";
    // Reads the run back from the save, so the checks below do not rest on what memory still
    // holds.
    saveCycle::loadForRun(TOLM_MODE_NORMAL, true);
    EXPECT_EQ(boosts()->have_num, 1);
    EXPECT_TRUE(buffed(BuffData::readSaved()));
}

using BoostOnTheWayHome = DungeonTest;

TEST_F(BoostOnTheWayHome, AWayHomeThatTheSaveRefusesLeavesTheRunWaitingWithItsBoost) {
    // The daily dungeon's back asks to go home.
    enterRoom(TOLM_MODE_ENDLESS);
    EquipmentManager& bag = *EquipmentManager::getInstance();
    bag.drinkItem(bag.createEquipmentOrItem(TOLM_MODE_ENDLESS, sample::kGoldBoost));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const auto savedBoost = [] {
        // No row reads as 0, so a lost boost fails the comparison instead of ending the test with
        // an error.
        const std::optional<sql::Row> row = sql::firstRow("select one from item_plus_temp");
        return row ? row->getInt("one") : 0;
    };
    ASSERT_EQ(savedBoost(), sample::kGoldBoost);
    {
        // The give-up's marks of the run's end.
        const RefusedTable refused("table_GameController");
        driver.back();
        ASSERT_TRUE(driver.until(localText(kReturnQuestion)));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        // The town has to be reached inside this block, so that the refusal lasts for the whole
        // way home.
        ASSERT_TRUE(driver.until("TownsRootLayer", 20));
    }
    EXPECT_FALSE(isRunCopySpent());
    EXPECT_EQ(savedBoost(), sample::kGoldBoost) << "the run waits to be continued with its boost";
}
