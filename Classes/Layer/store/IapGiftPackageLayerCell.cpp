/*
 * Draws a gift pack's card in the store and opens the pack's popup on a tap. init reads the pack
 * by its id, and the pack's type picks the head and whether a countdown or a count of purchases
 * left stands on the card; drawPrice then adds the price row. The tap reads the pack again rather
 * than using what the card was drawn from. A time-limited card keeps its remaining seconds in
 * secondsLeft, which the first text and the ticks share.
 */
#include <fmt/core.h>

#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kChineseLanguage = 1;
constexpr int kMoneyPrice = 2;
// Three rows of three; goods beyond the ninth are left out of the grid.
constexpr int kGridGoods = 9;

}  // namespace

IapGiftPackageLayerCell* IapGiftPackageLayerCell::create(int packId, std::function<void()> onCredited) {
    auto* cell = make<IapGiftPackageLayerCell>();
    cell->init(packId);
    // Set after init, which is soon enough: the tap handler reads it only when the card is
    // pressed.
    cell->onCredited = std::move(onCredited);
    return cell;
}

IapGiftPackageLayerCell::~IapGiftPackageLayerCell() { unschedule("updateTimeLabel"); }

bool IapGiftPackageLayerCell::init(int packId) {
    const std::optional<store::StorePack> pack = store::StorePack::local(packId);
    if (!pack) return false;
    packRow = pack->row;
    packageId = packId;

    const bool firstPurchase = pack->packType == IapShopDataManage::FirstPurchase;
    // A claim stands on no count of purchases.
    drawnUntold = pack->leftUntold() && !firstPurchase && pack->packType != IapShopDataManage::SecondPayGift;
    // drawnUntold is kept for drawPrice, which then leaves the price row of a limited pack empty.
    if (drawnUntold) tellSaveHeld();
    paper = sprite(firstPurchase ? "ui_iapshop_paper_2.png" : "ui_iapshop_paper_1.png");
    setContentSize(paper->getContentSize());
    setAnchorPoint(anchor::kCentre);
    placeCentred(this, paper);
    if (firstPurchase)
        drawFirstPurchaseHead(*pack);
    else
        drawHead(*pack);

    if (pack->packType == IapShopDataManage::TimeLimited) {
        // Must be set before the label below, whose text is made from it.
        secondsLeft = static_cast<int>(IapShopDataManage::limitedSaleSecondsLeft(DataController::getNetworkTime()));
        countdownLabel = place(paper, textLabel(transformationTimeString(), 0.6f, store::kWarningRed),
                               {widthOf(paper) / 2, 205}, anchor::kCentre);
        schedule("updateTimeLabel", 1.0f, [this](float seconds) { updateTimeLabel(seconds); });
    } else if (pack->packType != IapShopDataManage::Preferential) {
        // The label may be null, and the card then shows no count. It takes the countdown's place,
        // which is free here since only time-limited packs have one.
        if (Label* left = store::purchasesLeftLabel(*pack)) {
            const bool chinese = GameController::getCurrentLanguage() == kChineseLanguage;
            place(paper, left, {widthOf(paper) / 2, chinese ? 205.0f : 190.0f});
        }
    }
    drawPrice(*pack);

    listenForTouches({packIcon, 1.1f, 1}, [this] {
        SoundController::PlaySoundWithType(kTapSound);
        // The pack may have changed since the card was drawn, or be gone, and then no popup opens.
        const std::optional<store::StorePack> now = store::StorePack::local(packageId);
        if (!now) return;
        // The popup may outlive the card, when the store redraws its tab under it: the buy then goes on without it.
        openPackPopup(*now, [pack = *now, paid = onCredited, steps = store::stepsOf(this, *now)] {
            store::buyPack(pack, paid, steps);
        });
    });
    return true;
}

void IapGiftPackageLayerCell::sentReward() { events::postValue("IAP_SENT_REWARD", packageId); }

void IapGiftPackageLayerCell::switchIapKey() {
    // A row without price_type reads as -1, so it starts no payment.
    if (packRow["price_type"].intOr(-1) == kMoneyPrice) store::payFor(packageId);
}

void IapGiftPackageLayerCell::drawHead(const store::StorePack& pack) {
    Label* title = textLabel(localText(pack.row["name"].stringOr("")), 0.7f, store::kCardInk,
                             {.align = HAlign::Center, .lineHeight = 30});
    GameController::adapterLabelView(title, {widthOf(this) - 44, 40});
    // Keeps a short name from standing larger than 0.7 after the fit.
    if (title->getScale() > 0.7f) title->setScale(0.7f);
    place(paper, title, {widthOf(paper) / 2, 238}, anchor::kCentre);
    packIcon = placeCentred(paper, sprite(fmt::format("{}.png", pack.row["icon"].stringOr(""))));
}

void IapGiftPackageLayerCell::drawFirstPurchaseHead(const store::StorePack& pack) {
    place(paper, Skeleton::create("effect_store_01.json", "effect_store_01.atlas"), {127, 78})
        ->setAnimation(0, "idle", true);
    place(paper, sprite("ui_iapshop_role.png"), {120, 165});
    Sprite* goodsPaper = place(paper, sprite("ui_iapshop_paper_3.png"), {widthOf(paper) - 156, heightOf(paper) / 2});
    Sprite* plate = place(paper, sprite("ui_iapshop_article_01.png"), {135, 42});
    Label* title = titleLabel(localText(pack.row["name"].stringOr("")), 0.8f, {224, 217, 191},
                              {.align = HAlign::Center, .lineHeight = 30});
    GameController::adapterLabelView(title, {200, 28});
    if (title->getScale() > 0.8f) title->setScale(0.8f);
    placeCentred(plate, title);

    Node* grid = place(goodsPaper, scaled(Node::create(), 0.76f), {34, 168}, anchor::kTopLeft);
    for (std::size_t i = 0; i < pack.goods.size() && i < kGridGoods; ++i) {
        GoodsView* cell = rewardCell(pack.goods[i].id, pack.goods[i].count);
        // The place follows from i, so goods without a cell leave a gap.
        if (!cell) continue;
        const auto column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        // Rows go down from the grid's top: the sixth of the goods, i = 5, has column 2 and row 1
        // and stands at {203, -105}.
        place(grid, cell, {43 + 80 * column, -37 - 68 * row});
    }
}

void IapGiftPackageLayerCell::drawPrice(const store::StorePack& pack) {
    const bool firstPurchase = pack.packType == IapShopDataManage::FirstPurchase;
    Node* holder =
        place(paper, scaled(Node::create(), firstPurchase ? 1.0f : 0.8f),
              firstPurchase ? Vec2{widthOf(paper) - 144, heightOf(paper) - 51} : Vec2{widthOf(paper) / 2, 47});
    // Packs priced FirstCharge or Other never count as sold out here, even when they are not on
    // sale.
    const bool soldOut =
        pack.price != store::PackPrice::FirstCharge && pack.price != store::PackPrice::Other && !pack.onSale();
    // A limited pack whose purchases the save has not told is shown neither on sale nor sold out.
    if (drawnUntold && pack.price != store::PackPrice::FirstCharge && pack.price != store::PackPrice::Other) return;
    // Only a first-purchase card is moved by this; the others have their row there already.
    if (soldOut) holder->setPosition({widthOf(paper) / 2, 47});
    store::fillPriceRow(holder, pack, pack.onSale());
    // The hint stands only while both first-payment flags are unset.
    if (pack.price == store::PackPrice::FirstCharge && !GameController::getIsGivenIsFirstPay() &&
        !GameController::getIsFirstPay())
        place(paper, Sprite::createWithFile("fx-firstchargeget-hint2.png"),
              {widthOf(paper) - 33, heightOf(paper) - 33});
}

// The elapsed time is not passed on; the tick works on the count and the label alone.
void IapGiftPackageLayerCell::updateTimeLabel(float) { store::tickCardCountdown(secondsLeft, countdownLabel); }

std::string IapGiftPackageLayerCell::transformationTimeString() const { return store::cardCountdownText(secondsLeft); }
