#pragma once

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/cards/MonsterCardManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/state/StateTest.h"

/// The cards of the sample tables.
namespace sample {
constexpr int kMouseCard = 11, kBatCard = 12, kThiefCard = 13, kDemonCard = 17, kIdolCard = 18, kWormCard = 19;
constexpr int kMouse = 1001, kIdol = 5001;
constexpr int kAttackBonus = 5960051, kDodgeBonus = 5960055;
/// The first deck: mouse, bat and thief; its one buff.
constexpr int kVerminDeck = 1, kVerminBuff = 5970010;
/// 6 May 2024, noon, and the price of a speed-up minute.
constexpr long long kMonday = 1714996800;
constexpr int kMinutePrice = 2;
}  // namespace sample

/// A new game whose card table exists and has been read, as at start-up, with a server time.
class CardsTest : public StateTest {
protected:
    CardsTest() {
        DataController::setNetWorkTime(sample::kMonday);
        EXPECT_TRUE(cards().updateTable());
        cards().readSqlData(kNormal);
    }

    static MonsterCardManager& cards() { return *MonsterCardManager::getInstance(); }
    static TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }

    /// Forgets the cards and reads them back from the table.
    static void reload() {
        cards().revertData();
        cards().readSqlData(kNormal);
    }
    static void own(std::initializer_list<int> ids) {
        for (const int id : ids) ASSERT_TRUE(cards().addCardDataByCardId(id)) << id;
    }
    static void setGold(int gold) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, gold - game().getGold(kNormal)));
    }
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }
    static std::string storedColumn(const char* column) {
        const auto rows = DataController::selectExc("select * from card_table where id = 1");
        return rows.empty() ? "no row" : rows.front().getString(column);
    }
};
