/*
 * Carries a dropped cell or a pressed button through shop_trade and shows the result. A stack
 * first goes through a quantity dialog, during which touchedCell_ keeps the goods in question;
 * clickNumOk or clickNumCancel then ends it. Buying and selling one cell put it back in its place
 * before trading and redraw the bag afterwards. Selling many works on the goods picked in
 * selection_, from the Begin step until dismissDestroy clears them.
 */
#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/ShopLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTooFewCrystalsText = 700103, kOtherMarkText = 700192;

void playTradeSound() { SoundController::PlaySoundWithType(kTradeSound); }

/// A stack of the ware's kind lies in the bag with the other gold mark, which a full bag's player would take for room.
bool onlyTheOtherMarkHeld(const GoodsData& ware) {
    return !ware.wasEquipment() &&
           EquipmentManager::getInstance()->getGoldPointItem(ware.goods_id, !ware.gold_point) != nullptr;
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
    // The touched cell may have been released while the dialog was open; then, as with a count of
    // 0, nothing is traded.
    if (count < 1 || !touchedCell_) return rebackGoodsView();
    buying ? buyGoodsView(touchedCell_, count) : sellGoodsView(touchedCell_, count);
}

void ShopLayer::clickNumCancel() {
    playTapSound();
    rebackGoodsView();
}

// Buying

void ShopLayer::buyGoodsView(GoodsView* cell, int count) {
    // A lifted counter cell is a child of the screen; put back first, it leaves with the row's
    // other children if the row is rebuilt.
    rebackGoodsView();
    // Held by a RefPtr because have_num is read again after the trade, when the stock may have let
    // the goods go.
    const RefPtr<GoodsData> goods = cell ? cell->getGoodsData() : nullptr;
    if (!goods) return updateBag();

    // Sold-out or locked goods skip the trade in silence, yet the views are still redrawn.
    if (goods->have_num > 0 && !goods->lock) {
        const TradeOutcome outcome = shop_trade::buy(counter(), goods, count, priceOf(*goods));
        if (outcome == TradeOutcome::Done) playTradeSound();
        if (outcome == TradeOutcome::BagFull && onlyTheOtherMarkHeld(*goods))
            TipsLayer::tell(localText(kBagFullText) + "\n" + localText(kOtherMarkText));
        else
            tellWhyNot(outcome);
    }

    // A stack with pieces left is redrawn alone, so that the row stays where it was scrolled to.
    goods->have_num > 0 && !goods->wasEquipment() ? cell->updateView() : updateShop(false);
    updateBag();
}

// Stays silent for Done, Nothing and Unreadable, so callers can pass on an outcome unchecked.
void ShopLayer::tellWhyNot(TradeOutcome outcome) {
    const auto tell = [](int textId) { TipsLayer::tell(localText(textId)); };
    switch (outcome) {
        case TradeOutcome::Done:
        case TradeOutcome::Nothing:
        case TradeOutcome::Unreadable: return;
        case TradeOutcome::BagFull: return tell(kBagFullText);
        case TradeOutcome::TooLittleGold: return tell(kTooLittleGoldText);
        case TradeOutcome::TooFewCrystals: return tell(kTooFewCrystalsText);
        case TradeOutcome::NotSaved: tellNotSaved(); return;
        case TradeOutcome::Held: tellSaveHeld(); return;
        case TradeOutcome::TooFewDiamonds:
            // The player may answer after the screen is gone, hence whileAlive around a callback
            // that uses this.
            TipsLayer::ask(localText(kTooFewDiamondsText), whileAlive(this, [this] {
                               screens().openStore(kStoreDefaultTab, zorder::kOverScreen, {}, this);
                           }));
            return;
    }
}

// Selling

bool ShopLayer::showSale(const Sale& sale) {
    if (sale.wornSold) updateHeroData();
    tellWhyNot(sale.outcome);
    return sale.outcome == TradeOutcome::Done;
}

void ShopLayer::sellGoodsView(GoodsView* cell, int count) {
    rebackGoodsView();
    if (cell && showSale(shop_trade::sell(counter(), cell->getGoodsData(), count))) playTradeSound();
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
    const Sale sale = shop_trade::sellWhole(counter(), junkEquipment());
    // A sale that is Done but brought 0 gold makes no sound.
    if (showSale(sale) && sale.gold > 0) playTradeSound();
    updateBag();
}

// Selling many at once

void ShopLayer::clickMultiselectMenu() {
    playTapSound();
    // One button serves three steps: it opens the choice, leaves it, or sells what was picked.
    // selection_ says which applies.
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
            // The sale comes before dismissDestroy, which clears the picked goods.
            showSale(shop_trade::sellWhole(counter(), selection_.picked()));
            playTradeSound();
            dismissDestroy();
            return updateBag();
    }
}

void ShopLayer::pickForSale(Vec2 point) {
    if (GoodsView* cell = bagBox_->cellAt(point)) {
        GoodsData* goods = cell->getGoodsData();
        // A second tap on picked goods takes them back; locked goods cannot be picked.
        if (selection_.isClickedDestroy(goods)) {
            selection_.dismissSelectDestroySpine(cell);
            detailBox_->showGoodsBox(nullptr);
        } else if (!goods->lock) {
            selection_.showSelectDestroySpine(cell);
            detailBox_->showGoodsBox(goods, GoodsDetailBox_ShowType::Sell);
        }
    }
    // A tap outside the bag's size, measured from the origin, ends the choice and drops what was
    // picked.
    if (!Rect({}, bagBox_->getContentSize()).contains(point)) dismissDestroy();
}

void ShopLayer::dismissDestroy() {
    selection_.clear();
    detailBox_->showGoodsBox(nullptr);
    // Gives back the use of the lock, which the Begin step switched off.
    detailBox_->setCanUseLock(true);
    bagBox_->dismissMultipleChoiceLayer();
}
