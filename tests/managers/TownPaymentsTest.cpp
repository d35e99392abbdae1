#include <functional>
#include <string>
#include <vector>

#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "managers/casino/DailyWheel.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/fishing/FishManager.h"
#include "managers/run/RunEntries.h"
#include "managers/shops/PotionCounter.h"
#include "managers/shops/ShopTrade.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/OwedGoodsRecord.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"

using namespace sample;

namespace {

constexpr int kGatesFirstFloor = 2001;

/// The texts that the player was told.
struct Told final : Notices {
    Told() { serveNotices(this); }
    ~Told() override { serveNotices(nullptr); }
    Notice tell(std::string text, Answer onOk) override {
        texts.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    std::vector<std::string> texts;
};

/// The town's operations that pay, with plenty to pay with.
class TownPayments : public InventoryTest {
protected:
    TownPayments() {
        EXPECT_TRUE(SignDataManage::getInstance()->initTable());
        EXPECT_TRUE(NewTaskManager::getInstance()->initTable());
        EXPECT_TRUE(SpinnerRecord::initTable());
        EXPECT_TRUE(SpinnerRecord::setCanRotate(false));
        EXPECT_TRUE(OneArmBanditManager::getInstance()->initTable());
        OneArmBanditManager::getInstance()->revertData();
        EXPECT_TRUE(owed::ensureTable());
        FishManager::getInstance()->createTables();
        EXPECT_TRUE(TolmShopManager::getInstance()->initCampTable());
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 5000 - game().getGold(kNormal)));
        EXPECT_TRUE(GameController::addDiamond(5000 - GameController::getDiamond(DataController::DB_NAME)));
        EXPECT_TRUE(game().addSlotMachine(kNormal, 5));
    }

    /// What the operations pay with and what they give, as the save holds them.
    static std::vector<int> saved() {
        return {GameController::DB_getGold(kNormal, false),
                GameController::getDiamond(DataController::DB_NAME),
                GameController::DB_getSlotMachine(kNormal, false),
                SpinnerRecord::spins(),
                FishManager::catchesToday(),
                static_cast<int>(bag().getGoodsVec(GOODS_TYPE::Bag).size())};
    }
};

// While another program holds the save, by a lock or by a write of its own under way, none of them takes the
// fallback of a balance, a count of spins or of bag pages that it cannot read for what the player has, nor pays what
// it cannot keep: each is refused before it writes, and tells him once that another program is using the save.
TEST_F(TownPayments, EachIsRefusedAndToldOnceWhileAnotherProgramHoldsTheSave) {
    GoodsData* potions = gain(kPotion, 2);
    const engine::RefPtr<GoodsData> boost = bag().createEquipmentOrItem(kNormal, kExpBoost);
    struct Case {
        const char* operation;
        std::function<bool()> refused;
    };
    const Case cases[] = {
        {"a ware bought at the camp for gold",
         [] {
             return shop_trade::buy(ShopCounter::Camp, make(kPotion, 5), 1, {ShopCurrency::Gold, 10}) ==
                    TradeOutcome::Unreadable;
         }},
        {"a ware bought at the camp for diamonds",
         [] {
             return shop_trade::buy(ShopCounter::Camp, make(kKingsRing), 1, {ShopCurrency::Diamonds, 10}) ==
                    TradeOutcome::Unreadable;
         }},
        {"goods sold at the camp",
         [potions] { return shop_trade::sell(ShopCounter::Camp, potions, 1).outcome == TradeOutcome::Unreadable; }},
        {"the camp's stock renewed for diamonds",
         [] { return shop_trade::renew(ShopCounter::Camp, false, 0) == TradeOutcome::Unreadable; }},
        {"the town's pond restocked",
         [] { return FishManager::restockTownPond() == FishManager::Restock::Unreadable; }},
        {"a potion drunk at the counter",
         [boost] { return potion_counter::drink(*boost).outcome == potion_counter::Outcome::Unreadable; }},
        {"a spin of the wheel bought", [] { return DailyWheel::buySpin().outcome == SpinPurchase::Unreadable; }},
        // The ask only reads: under a write under way it is the entry's start, which pays, that is refused.
        {"a dream run asked for at its gate and begun",
         [] {
             return run_entry::askForDream() == run_entry::DreamAsk::Unreadable ||
                    !run_entry::startAt(kGatesFirstFloor);
         }},
        {"the dream's portal tapped", [] { return run_entry::openDreamGate() == run_entry::DreamGate::Unreadable; }},
        {"a play of the slot machine for its coins",
         [] { return OneArmBanditManager::getInstance()->playWithCoins(1).outcome == SlotPlay::Unreadable; }},
    };
    const std::vector<int> before = saved();
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing}) {
        SCOPED_TRACE(kind == LockedSave::Writing ? "a write under way" : "a lock");
        for (const auto& [operation, refused] : cases) {
            Told told;
            {
                const LockedSave locked(kind);
                EXPECT_TRUE(refused()) << operation;
            }
            EXPECT_EQ(told.texts, std::vector<std::string>{localText(kUnreadableText)}) << operation;
            EXPECT_EQ(saved(), before) << operation;
        }
    }
    EXPECT_EQ(potions->have_num, 2);
    // Nor does the slot machine quote a price on a guess.
    const LockedSave locked;
    EXPECT_FALSE(OneArmBanditManager::getInstance()->quote(1).known);
}

}  // namespace
