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
    sql::Transaction purchase;
    MultifunctionControlManager::getInstance()->getRewardAndView(fmt::format("{},{}", goodsId, count),
                                                                 [coins, done = std::move(done)](bool) {
                                                                     game().addHugeGoldCoin(TOLM_MODE_NORMAL, -coins);
                                                                     if (done) done();
                                                                 });
    if (purchase.commit()) return CoinShopPurchase::Bought;
    saveCycle::tellNotSaved();
    return CoinShopPurchase::NotSaved;
}
