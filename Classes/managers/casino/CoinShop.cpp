#include <fmt/format.h>

#include <cstdlib>

#include "foundation/Sql.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

bool OneArmBanditManager::coinsPay(int price) { return game().getHugeGoldCoin(TOLM_MODE_NORMAL) >= price; }

CoinShopPurchase OneArmBanditManager::buyFromShop(int goodsId, int count, int price, std::function<void()> done) {
    if (!coinsPay(price)) return CoinShopPurchase::TooFewCoins;
    // The table's prices are positive; a stray sign never pays the player.
    const int coins = std::abs(price);
    const auto takeCoins = [coins] {
        game().addHugeGoldCoin(TOLM_MODE_NORMAL, -coins);
        return true;
    };
    sql::Transaction purchase;
    MultifunctionControlManager::getInstance()->getRewardAndView(
        fmt::format("{},{}", goodsId, count), [takeCoins, done = std::move(done)](bool granted) {
            // Goods granted take the coins in the commit that brings them into the bag; goods let go for a full bag
            // take them in a commit of their own, told when the save refuses it.
            if (granted ? !takeCoins() : !saveCycle::keptOrTold(takeCoins)) return;
            if (done) done();
        });
    if (purchase.commit()) return CoinShopPurchase::Bought;
    saveCycle::tellNotSaved();
    return CoinShopPurchase::NotSaved;
}
