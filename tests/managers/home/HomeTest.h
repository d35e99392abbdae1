#pragma once

#include "foundation/DBUtil.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "tests/data/InventoryTest.h"

/// Goods and sets of the sample home tables.
namespace sample {
constexpr int kGold = 93001, kDiamonds = 93002, kBrick = 90328, kFlint = 90132, kMoss = 90131;
constexpr int kEmberSet = 1, kWardenSet = 2, kSeekerSet = 3, kFangSet = 11, kAxeSet = 12, kPairSet = 13;
constexpr int kEmberAttackBuff = 5940011, kNightFang = 210016, kGlacierAxe = 210026;
}  // namespace sample

/// A new game whose home table exists and has been read, as at start-up.
class HomeTest : public InventoryTest {
protected:
    HomeTest() {
        EXPECT_TRUE(home().updateTable());
        home().readSqlData(kNormal);
    }

    static HomeManager& home() { return *HomeManager::getInstance(); }

    /// Forgets the home and reads it back from the table.
    static void reloadHome() {
        home().revertData();
        home().readSqlData(kNormal);
    }

    static void setGold(int gold) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, gold - game().getGold(kNormal)));
    }

    static void display(int goodsId, bool arms = false) {
        GoodsData* goods = gain(goodsId);
        ASSERT_TRUE(bag().moveEquipmentToSuitOrArms(kNormal, goods, arms));
    }
};
