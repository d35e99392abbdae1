#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

bool OneArmBanditManager::coinsPay(int price) { return game().getHugeGoldCoin(TOLM_MODE_NORMAL) >= price; }

CoinShopPurchase OneArmBanditManager::buyFromShop(int goodsId, int count, int price, std::function<void()> done) {
    // The coins and the bag that the goods go to are the save's own: while another program holds the save nothing is
    // taken.
    sql::Transaction purchase;
    if (!saveCycle::openedOrTold(purchase)) return CoinShopPurchase::Unreadable;
    if (game().getHugeGoldCoin(TOLM_MODE_NORMAL) < price) {
        purchase.abandon();
        return CoinShopPurchase::TooFewCoins;
    }
    // The table's prices are positive; a stray sign never pays the player.
    const int coins = std::abs(price);
    const auto takeCoins = [coins] { return game().addHugeGoldCoin(TOLM_MODE_NORMAL, -coins); };
    // An answer given before the purchase's own commit waits for it to hold before `done` hears of it.
    struct Answer {
        std::function<void()> done;
        bool awaitingCommit = true;
        bool doneDue = false;
        bool answered = false;  ///< the bag took the goods or the player let them go; else he is asked for room

        void kept() {
            if (awaitingCommit) {
                doneDue = true;
            } else if (done) {
                done();
            }
        }
    };
    const auto answer = std::make_shared<Answer>(Answer{.done = std::move(done)});
    MultifunctionControlManager::getInstance()->getRewardAndViewOnceKept(
        fmt::format("{},{}", goodsId, count),
        [takeCoins, answer](bool granted) {
            answer->answered = true;
            // Goods granted take the coins in the commit that brings them into the bag, which tells when it held;
            // goods let go for a full bag take them in a commit of their own, told when the save refuses it.
            if (granted) {
                notActedOn(takeCoins(), "transaction");
            } else if (saveCycle::keptOrTold(takeCoins)) {
                answer->kept();
            }
        },
        [answer] { answer->kept(); });
    answer->awaitingCommit = false;
    const sql::Commit kept = purchase.commit();
    if (kept) {
        if (answer->doneDue && answer->done) answer->done();
        return answer->answered ? CoinShopPurchase::Bought : CoinShopPurchase::WaitsForRoom;
    }
    saveCycle::readBackAndTell(kept);
    return sql::refusedAs<CoinShopPurchase>(kept);
}
