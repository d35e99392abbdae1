#include "managers/shops/ShopTrade.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "foundation/WholeRange.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/CountsBefore.h"
#include "managers/shops/TolmShopManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

namespace {

/// Potions bought from the merchant for diamonds are reported each by its own kind.
constexpr std::pair<int, COST_CRYSTAL> kReportedPotions[] = {
    {90030, COST_CRYSTAL::SmallLifePotion},   {90040, COST_CRYSTAL::MediumLifePotion},
    {90050, COST_CRYSTAL::LargeLifePotion},   {90060, COST_CRYSTAL::SmallMagicPotion},
    {90070, COST_CRYSTAL::MediumMagicPotion}, {90080, COST_CRYSTAL::LargeMagicPotion},
    {90110, COST_CRYSTAL::SuperLifePotion},   {90120, COST_CRYSTAL::SuperMagicPotion},
    {90130, COST_CRYSTAL::EnergyPotion}};

TolmShopManager& shops() { return *TolmShopManager::getInstance(); }

/// The merchant takes goods off his list once they are sold out; the town's shops sell out equipment only, and their
/// items come back when the shop is opened again.
/// Within the trade's transaction; false when the save did not keep the shop's table.
[[nodiscard]] bool takeFromStock(ShopCounter counter, GoodsData* goods) {
    switch (counter) {
        case ShopCounter::Merchant:
            // His list reaches its table with the run's commit.
            return goods->wasEquipment() ? shops().removeData(goods) : shops().refreshData(goods);
        case ShopCounter::Camp: return !goods->wasEquipment() || shops().removeCampShopData(goods);
        case ShopCounter::Dream: return !goods->wasEquipment() || shops().removeDlPointData(goods);
    }
    return true;
}

/// The goods that the counter offers, in memory.
GoodsList& shelvesOf(ShopCounter counter) {
    switch (counter) {
        case ShopCounter::Camp: return shops().campShopGoods;
        case ShopCounter::Dream: return shops().dlPointShopGoods;
        case ShopCounter::Merchant: break;
    }
    return shops().tolmShopGoods;
}

/// What the player holds of the currency, as the save or the run's memory has it; nothing when the save could not be
/// read just now.
std::optional<int> balanceOf(ShopCounter counter, ShopCurrency currency) {
    switch (currency) {
        case ShopCurrency::Gold: return game().knownGold(shop_trade::modeOf(counter));
        case ShopCurrency::Diamonds: return GameController::knownDiamond();
        case ShopCurrency::DreamCrystals: return GameController::knownDreamScore();
    }
    return std::nullopt;
}

TradeOutcome lacking(ShopCurrency currency) {
    switch (currency) {
        case ShopCurrency::Gold: return TradeOutcome::TooLittleGold;
        case ShopCurrency::Diamonds: return TradeOutcome::TooFewDiamonds;
        case ShopCurrency::DreamCrystals: return TradeOutcome::TooFewCrystals;
    }
    return TradeOutcome::Nothing;
}

[[nodiscard]] bool pay(ShopCounter counter, ShopPrice total) {
    switch (total.currency) {
        case ShopCurrency::Gold:
            return HeroManager::getInstance()->addNowCoin(shop_trade::modeOf(counter), -total.amount);
        case ShopCurrency::Diamonds: return GameController::addDiamond(-total.amount);
        case ShopCurrency::DreamCrystals: return GameController::addDreamScore(-total.amount);
    }
    return false;
}

void reportDiamonds(ShopCounter counter, const GoodsData& goods, int count, int total) {
    UMengUtil::useCrystal(COST_CRYSTAL::RareEquipment, 1, total);
    if (counter != ShopCounter::Merchant) return;
    for (const auto& [goodsId, kind] : kReportedPotions) {
        if (goodsId == goods.goods_id) UMengUtil::useCrystal(kind, count, goods.diamondPrice);
    }
}

/// The bag copies the goods with the count that they have.
[[nodiscard]] bool deliver(ShopCounter counter, GoodsData* goods, int count) {
    const int inStock = std::exchange(goods->have_num, count);
    const bool delivered = inventory().addEquipmenOrItem(shop_trade::modeOf(counter), goods, true);
    goods->setHaveNum(delivered ? inStock - count : inStock);
    return delivered && takeFromStock(counter, goods);
}

/// A run's purse is memory until the run's commit: what a trade that the save refused took out of it or put into it
/// is undone there, and nothing else hears of it.
void giveBackGold(ShopCounter counter, int goldBefore) {
    const TOLM_MODE mode = shop_trade::modeOf(counter);
    if (const int changed = game().getGold(mode) - goldBefore; changed != 0)
        notActedOn(game().takeBackGold(mode, changed), "memory");
}

TradeOutcome committed(sql::Transaction& trade) {
    const sql::Commit kept = saveCycle::committed(trade);
    return kept ? TradeOutcome::Done : sql::refusedAs<TradeOutcome>(kept);
}

struct Stack {
    engine::RefPtr<GoodsData> goods;
    int count;
};

/// What is locked or cannot be sold stays; the gold of the rest comes in the same commit.
Sale sellStacks(ShopCounter counter, const std::vector<Stack>& stacks) {
    Sale sale;
    // The gold that the sale brings is added to the purse as it stands, which a run keeps in memory.
    sql::Transaction goodsAndPayment;
    if (!inDungeon() && !saveCycle::openedOrTold(goodsAndPayment)) return {TradeOutcome::Unreadable};
    for (const auto& [goods, count] : stacks) {
        const bool worn = goods->wasEquipment() && goods->isWear;
        if (goods->lock || !inventory().sellEquipmentOrItem(goods, count)) continue;
        sale.outcome = TradeOutcome::Done;
        whole::add(sale.gold, whole::product(goods->sell_price, count));
        sale.wornSold = sale.wornSold || worn;
    }
    if (sale.outcome == TradeOutcome::Nothing) {
        goodsAndPayment.abandon();
        return sale;
    }
    if (sale.gold > 0 && !HeroManager::getInstance()->addNowCoin(shop_trade::modeOf(counter), sale.gold))
        goodsAndPayment.abandon();
    sale.outcome = committed(goodsAndPayment);
    return sale;
}

}  // namespace

namespace shop_trade {

TOLM_MODE modeOf(ShopCounter counter) {
    return counter == ShopCounter::Merchant ? game().getChooseTolmMode() : TOLM_MODE_NORMAL;
}

TradeOutcome buy(ShopCounter counter, GoodsData* goods, int count, ShopPrice unitPrice) {
    if (!goods || goods->have_num <= 0 || goods->lock || count < 1) return TradeOutcome::Nothing;
    const std::optional<int> wholePrice = whole::exact(std::int64_t{unitPrice.amount} * count);
    if (!wholePrice || *wholePrice < 0) return TradeOutcome::Nothing;
    const ShopPrice total{unitPrice.currency, *wholePrice};
    // The room in the bag and the balance are read once the operation knows that the save can be read and written, so
    // that a write of another program's under way refuses the trade before anything is decided, not at its commit.
    const CountsBefore counts;
    sql::Transaction paymentAndGoods;
    if (!saveCycle::openedOrTold(paymentAndGoods)) return TradeOutcome::Unreadable;
    const std::optional<bool> room = inventory().knownRoomFor(GoodsList{goods});
    const std::optional<int> balance = balanceOf(counter, total.currency);
    if (!room || !balance) {
        paymentAndGoods.abandon();
        tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return TradeOutcome::Unreadable;
    }
    if (!*room || *balance < total.amount) {
        paymentAndGoods.abandon();
        return *room ? lacking(total.currency) : TradeOutcome::BagFull;
    }

    const EquipmentManager::Held bagBefore = inventory().held();
    GoodsList& wares = shelvesOf(counter);
    const GoodsList waresBefore = wares;
    const int stockBefore = goods->have_num;
    const int goldBefore = game().getGold(modeOf(counter));
    if (!deliver(counter, goods, count)) {
        paymentAndGoods.abandon();
        // With room in the bag, goods that did not come in were refused by the save.
        if (inventory().judgeJoinBag(GoodsList{goods})) return committed(paymentAndGoods);
        return TradeOutcome::BagFull;
    }
    if (!pay(counter, total)) paymentAndGoods.abandon();
    const bool inDiamonds = total.currency == ShopCurrency::Diamonds;
    // The run's purse, bag and merchant join the commit of what the payment counts on the pass, or of the diamonds.
    if (counter == ShopCounter::Merchant && !gameServices().commitAllDataToDb()) paymentAndGoods.abandon();
    const TradeOutcome outcome = committed(paymentAndGoods);
    if (outcome == TradeOutcome::Done && inDiamonds) reportDiamonds(counter, *goods, count, total.amount);
    if (outcome != TradeOutcome::NotSaved && outcome != TradeOutcome::Held) return outcome;
    // The shelves are memory that no read-back of the town restores, so they go back here wherever the trade was; a
    // run's purse, bag and counts wait in memory too, as its save holds them, while the town was read back.
    wares = waresBefore;
    goods->setHaveNum(stockBefore);
    if (inDungeon()) {
        inventory().putBack(bagBefore);
        giveBackGold(counter, goldBefore);
        counts.putBack();
    }
    return outcome;
}

Sale sell(ShopCounter counter, GoodsData* goods, int count) {
    if (!goods) return {};
    return sellStacks(counter, {{goods, count}});
}

Sale sellWhole(ShopCounter counter, const GoodsList& goods) {
    std::vector<Stack> stacks;
    for (GoodsData* stack : goods) stacks.push_back({stack, stack->have_num});
    return sellStacks(counter, stacks);
}

std::int64_t lastRenewal(ShopCounter counter) {
    return counter == ShopCounter::Dream ? GameController::getDreamShopTime() : GameController::getRefreshShopTime();
}

std::optional<std::int64_t> knownLastRenewal(ShopCounter counter) {
    if (counter == ShopCounter::Dream) return GameController::knownDreamShopTime();
    return GameController::knownRefreshShopTime();
}

TradeOutcome renew(ShopCounter counter, bool free, std::int64_t now) {
    // Whether it is free, and the stock drawn from the best floor, stand on the save as it is now.
    sql::Transaction paymentAndStock;
    if (!saveCycle::openedOrTold(paymentAndStock)) return TradeOutcome::Unreadable;
    if (!free && GameController::getDiamond(DataController::DB_NAME) < kRenewalPrice) {
        paymentAndStock.abandon();
        return TradeOutcome::TooFewDiamonds;
    }
    if (!free && !GameController::addDiamond(-kRenewalPrice)) paymentAndStock.abandon();
    if (counter == ShopCounter::Dream) {
        if (!shops().refreshDlPointShop() || !GameController::setDreamShopTime(now)) paymentAndStock.abandon();
    } else {
        if (!shops().refreshCampShop() || !GameController::setRefreshShopTime(static_cast<int>(now)))
            paymentAndStock.abandon();
    }
    // The town is read back first: the stock's records name goods whose records the inventory let go of for the new
    // stock in memory.
    if (const sql::Commit kept = saveCycle::committed(paymentAndStock); !kept) {
        if (counter == ShopCounter::Dream)
            shops().initDlData();
        else
            shops().initCampData();
        return sql::refusedAs<TradeOutcome>(kept);
    }
    UMengUtil::useCrystal(COST_CRYSTAL::ShopRefresh, 1, free ? 0 : kRenewalPrice);
    return TradeOutcome::Done;
}

}  // namespace shop_trade
