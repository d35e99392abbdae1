#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/ShopLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTooFewCrystalsText = 700103;

void playTradeSound() { SoundController::PlaySoundWithType(kTradeSound); }

bool refuse(int textId) {
    TipsLayer::tell(localText(textId));
    return false;
}

}  // namespace

void ShopLayer::handlGoodsView(GoodsView* cell, bool buying) {
    const GoodsData* goods = cell->getGoodsData();
    if (!goods) return;
    if (!goods->wasEquipment() && goods->have_num > 1)
        return openQuantityDialog(ShopDialogLayer::create(cell, buying, SHOP_DIALOG_TYPE::Quantity, this));
    buying ? buyGoodsView(cell, goods->have_num) : sellGoodsView(cell, goods->have_num);
}

void ShopLayer::openQuantityDialog(ShopDialogLayer* dialog) { addChild(dialog, zorder::kScreen); }

void ShopLayer::clickNumOk(int count, bool buying) {
    playTapSound();
    if (count < 1 || !touchedCell_) return rebackGoodsView();
    buying ? buyGoodsView(touchedCell_, count) : sellGoodsView(touchedCell_, count);
}

void ShopLayer::clickNumCancel() {
    playTapSound();
    rebackGoodsView();
}

// Buying

void ShopLayer::buyGoodsView(GoodsView* cell, int count) {
    rebackGoodsView();
    const RefPtr<GoodsData> goods = cell ? cell->getGoodsData() : nullptr;
    if (!goods) return updateBag();

    if (goods->have_num > 0 && !goods->lock) {
        const ShopPrice price = priceOf(*goods);
        if (price.amount * count < 0) return;
        if (!inventory().judgeJoinBag(GoodsList{goods})) return void(refuse(kBagFullText));
        const sql::Transaction paymentAndGoods;
        if (pay(*goods, count, {price.currency, price.amount * count})) deliver(goods, count);
    }

    // A stack with pieces left is redrawn alone, so that the row stays where it was scrolled to.
    goods->have_num > 0 && !goods->wasEquipment() ? cell->updateView() : updateShop(false);
    updateBag();
}

bool ShopLayer::pay(const GoodsData& goods, int count, ShopPrice total) {
    switch (total.currency) {
        case ShopCurrency::Gold:
            return HeroManager::getInstance()->addNowCoin(tradingMode(), -total.amount) || refuse(kTooLittleGoldText);
        case ShopCurrency::Diamonds:
            if (!hasDiamonds(total.amount)) return false;
            chargeDiamonds(goods, count, total.amount);
            return true;
        case ShopCurrency::DreamCrystals:
            if (GameController::getDreamScore() < total.amount) return refuse(kTooFewCrystalsText);
            GameController::addDreamScore(-total.amount);
            return true;
    }
    return false;
}

bool ShopLayer::hasDiamonds(int amount) {
    if (GameController::getDiamond(DataController::DB_NAME) >= amount) return true;
    TipsLayer::ask(localText(kTooFewDiamondsText),
                   whileAlive(this, [this] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen, {}, this); }));
    return false;
}

void ShopLayer::chargeDiamonds(const GoodsData&, int, int total) {
    GameController::addDiamond(-total);
    UMengUtil::useCrystal(COST_CRYSTAL::RareEquipment, 1, total);
}

void ShopLayer::deliver(GoodsData* goods, int count) {
    // The bag copies the goods with the count that they have.
    const int inStock = std::exchange(goods->have_num, count);
    const bool delivered = inventory().addEquipmenOrItem(tradingMode(), goods, true);
    goods->setHaveNum(delivered ? inStock - count : inStock);
    if (delivered) takeFromStock(goods);
    playTradeSound();
}

// Selling

std::optional<int> ShopLayer::sell(GoodsData* goods, int count) {
    const RefPtr<GoodsData> sold = goods;
    const bool worn = sold->wasEquipment() && sold->isWear;
    if (sold->lock || !inventory().sellEquipmentOrItem(sold, count)) return std::nullopt;
    if (worn) updateHeroData();
    return sold->sell_price * count;
}

int ShopLayer::sellWhole(const GoodsList& goods) {
    const sql::Transaction goodsAndPayment;
    int total = 0;
    for (GoodsData* stack : goods) total += sell(stack, stack->have_num).value_or(0);
    if (total > 0) HeroManager::getInstance()->addNowCoin(tradingMode(), total);
    return total;
}

void ShopLayer::sellGoodsView(GoodsView* cell, int count) {
    rebackGoodsView();
    const sql::Transaction goodsAndPayment;
    if (const std::optional<int> gold = cell ? sell(cell->getGoodsData(), count) : std::nullopt) {
        HeroManager::getInstance()->addNowCoin(tradingMode(), *gold);
        playTradeSound();
    }
    updateBag();
}

void ShopLayer::updateHeroData() {
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero) return;
    hero->refreshWornEquipShow();
    hero->refreshStoredModel();
    hero->refreshAttrData();
    if (GameStatusLayer* bars = GameStatusLayer::existing()) bars->refreshAllStatus();
}

void ShopLayer::clickJuckMenu() {
    playTapSound();
    addChild(ShopDialogLayer::create(nullptr, false, SHOP_DIALOG_TYPE::Junk, this), zorder::kScreen);
}

void ShopLayer::clickSellAllEquipment() {
    playTapSound();
    if (sellWhole(junkEquipment()) > 0) playTradeSound();
    updateBag();
}

// Selling many at once

void ShopLayer::clickMultiselectMenu() {
    playTapSound();
    switch (selection_.step()) {
        case DestroySelection::Step::Begin:
            dismissSelectSpine();
            bagBox_->showMultipleChoiceLayer();
            selection_.showStep(DestroySelection::Step::Leave);
            detailBox_->showGoodsBox(nullptr);
            detailBox_->setCanUseLock(false);
            return;
        case DestroySelection::Step::Leave: return dismissDestroy();
        case DestroySelection::Step::Destroy:
            sellWhole(selection_.picked());
            playTradeSound();
            dismissDestroy();
            return updateBag();
    }
}

void ShopLayer::pickForSale(Vec2 point) {
    if (GoodsView* cell = bagBox_->cellAt(point)) {
        GoodsData* goods = cell->getGoodsData();
        if (selection_.isClickedDestroy(goods)) {
            selection_.dismissSelectDestroySpine(cell);
            detailBox_->showGoodsBox(nullptr);
        } else if (!goods->lock) {
            selection_.showSelectDestroySpine(cell);
            detailBox_->showGoodsBox(goods, GoodsDetailBox_ShowType::Sell);
        }
    }
    if (!Rect({}, bagBox_->getContentSize()).contains(point)) dismissDestroy();
}

void ShopLayer::dismissDestroy() {
    selection_.clear();
    detailBox_->showGoodsBox(nullptr);
    detailBox_->setCanUseLock(true);
    bagBox_->dismissMultipleChoiceLayer();
}
