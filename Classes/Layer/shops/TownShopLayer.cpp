/*
 * Extends the trading screen with a stock that can be renewed, free after kRefreshPeriod and for a
 * price before. A press on the button makes clickRefreshMenu ask the time server, and
 * httpRequestTimeServerCallback then renews at once, asks about the price or explains why not.
 * refreshPending_ marks the wait between the two. stockTold_ and renewalShown_ record whether the
 * stock and the renewal time could be read; until then readUntold retries with the clock's tick.
 */
#include "Layer/shops/TownShopLayer.h"

#include <optional>

#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SharedApi.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCountdownOverText = 521016;
constexpr int kFreeRefreshText = 521066;
constexpr int kEmptyStockText = 521067;
constexpr int kPaidRefreshQuestion = 700029;
constexpr const char* kButtonBox = "toucharea";
constexpr const char* kGuideAfterBox = "guideAfterBox";

}  // namespace

// A late answer from the time server would otherwise reach a destroyed screen.
TownShopLayer::~TownShopLayer() { game().removeHttpRequestTimeServerListener(this); }

bool TownShopLayer::init() {
    loadSheets({"ui_camp_shop.plist", "ui_camp_shop_btn.plist", "ui_icon_loadingcircle.plist"});
    if (!ShopLayer::init()) return false;
    // countdownLabel_ is set while the counter is built; a shop without one gets no tick.
    if (countdownLabel_) schedule("refreshCountdown", 1, [this](float seconds) { refreshCountdown(seconds); });
    refreshRefreshMenuTime();
    if (countdownLabel_ && !renewalShown_) told_ = tellSaveHeld();
    if (secondsSinceRefresh_ < kRefreshPeriod) game().httpRequestTimeServer(this);
    refreshCountdown(0);
    return true;
}

Node* TownShopLayer::createGoodsCounter(int titleText, TextScales titleScales) {
    stockTold_ = readStock();
    if (!stockTold_) told_ = tellSaveHeld();
    const float centre = windowCentre().x;
    Node* counter = createCounter("ui_tolmshop_banner.png");
    addTitle(counter, titleText, titleScales);
    addGoodsRow(counter);
    addRefreshButton(counter);
    emptyLabel_ =
        place(counter, textLabel(localText(kEmptyStockText), 1, {77, 58, 22}, {.wrap = hasLongWords() ? 500.0f : 0}),
              {centre, 120});
    blackCover_ = place(counter, hidden(sprite("ui_tolmshop_banner_blackcover.png")), {centre, 160}, 2);
    loadingCircle_ = place(counter, hidden(sprite("ui_icon_loadingcircle.png")), {centre, 130}, 3);
    loadingCircle_->runAction(act::repeatForever(act::rotateBy(1, 360)));
    // Named in full so that a derived shop's override does not run during building. The empty
    // label must exist by now, as showEmptyLabel uses it.
    TownShopLayer::updateShop(false);
    return counter;
}

void TownShopLayer::addRefreshButton(Node* counter) {
    const float x = windowCentre().x + 161;
    refreshButton_ = place(counter, loopingSkeleton("fx_refresh", "normal"), {x, 363});
    const auto inSlot = [this](const char* slot, Label* label) {
        Node* holder = refreshButton_->getSlotNode(slot);
        // A skeleton without the slot gets the label on the button itself.
        return place(holder ? holder : refreshButton_, label, {});
    };
    priceLabel_ = inSlot("number", numberLabel(std::to_string(kRefreshPrice), 0.45f, kSignInk));
    freeLabel_ =
        inSlot(hasLongWords() ? "number2" : "number", textLabel(localText(kFreeRefreshText), 0.45f, {67, 50, 34}));
    countdownLabel_ = place(counter, titleLabel(splitTime(0), 0.55f, {254, 125, 64}, {.kerning = 1}), {x, 196});
}

void TownShopLayer::updateShop(bool renewed) {
    ShopLayer::updateShop(renewed);
    showEmptyLabel();
}

void TownShopLayer::showEmptyLabel() {
    // Shelves that the save has not told are not said to be bare.
    emptyLabel_->setVisible(!refreshPending_ && stockTold_ && stock().empty());
}

void TownShopLayer::nodeDidShow() {
    if (!told_.showing()) return ShopLayer::nodeDidShow();
    // While the notice is up, the base step waits: the box is polled four times a second, and
    // unscheduling first keeps the step from running twice.
    schedule(kGuideAfterBox, 0.25f, [this](float) {
        if (told_.showing()) return;
        unschedule(kGuideAfterBox);
        ShopLayer::nodeDidShow();
    });
}

// Touches

bool TownShopLayer::canDrag(const GoodsView& cell) const {
    // Sold-out goods can still be selected by a tap, but not lifted.
    return ShopLayer::canDrag(cell) && cell.getGoodsData()->have_num > 0;
}

void TownShopLayer::beginHandle(Vec2 point) {
    ShopLayer::beginHandle(point);
    refreshPressed_ = refreshButton_ && refreshButton_->boxContains(kButtonBox, point);
    if (refreshPressed_) refreshButton_->setAnimation(0, "trigger", false);
}

void TownShopLayer::endHandle(const Touch& touch) {
    // Press and release both have to fall on the button; otherwise the touch goes on as a normal
    // one.
    if (!std::exchange(refreshPressed_, false) || !refreshButton_->boxContains(kButtonBox, touch.location))
        return ShopLayer::endHandle(touch);
    clickRefreshMenu();
    refreshButton_->setAnimation(0, "normal", true);
    rebackGoodsView();
}

void TownShopLayer::close() {
    ShopLayer::close();
    runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
}

// The countdown

std::string TownShopLayer::splitTime(int seconds) { return SharedApi::getTimeFormartStr(seconds); }

std::optional<std::int64_t> TownShopLayer::lastRenewal() {
    // A failed read falls back on the last known time, so nullopt means that none has been read
    // yet.
    if (const std::optional<std::int64_t> told = shop_trade::knownLastRenewal(counter())) renewalTold_ = told;
    return renewalTold_;
}

void TownShopLayer::refreshRefreshMenuTime() {
    const std::optional<std::int64_t> renewed = lastRenewal();
    renewalShown_ = renewed.has_value();
    if (!renewed) return;
    // With a network time of 1000, a run time of 20 and a renewal at 900, this gives 120. An
    // unknown renewal leaves the old count.
    secondsSinceRefresh_ = static_cast<float>(DataController::getNetworkTime() + game().getLocalRunTime() - *renewed);
}

void TownShopLayer::readUntold() {
    if (refreshPending_) return;
    if (!stockTold_ && readStock()) {
        stockTold_ = true;
        updateShop(false);
    }
    if (!renewalShown_) refreshRefreshMenuTime();
}

void TownShopLayer::refreshCountdown(float seconds) {
    secondsSinceRefresh_ += seconds;
    if (seconds > 0) readUntold();
    refreshRefreshStatus();
    if (!countdownLabel_) return;
    const float left = kRefreshPeriod - secondsSinceRefresh_;
    countdownLabel_->setText(left > 0 ? splitTime(static_cast<int>(left)) : localText(kCountdownOverText));
    countdownLabel_->setVisible(renewalShown_ && left > 0);
}

void TownShopLayer::refreshRefreshStatus() {
    if (!refreshButton_) return;
    // Neither the price nor a free renewal is shown on a guess.
    const bool free = renewalShown_ && secondsSinceRefresh_ > kRefreshPeriod;
    priceLabel_->setVisible(renewalShown_ && !free);
    freeLabel_->setVisible(free);
    // Long words take the crystal's room.
    refreshButton_->setAttachment("ui_tolmshop_btn_refresh_crystal", free && hasLongWords()
                                                                         ? "ui-tolmshop-btn-refresh-crystal-1"
                                                                         : "ui-tolmshop-btn-refresh-crystal-0");
    const char* look = free ? "refresh" : "normal";
    // Set only on a change, since the tick comes here every second and would restart the loop.
    if (refreshButton_->getCurrentAnimation(0) != look) refreshButton_->setAnimation(0, look, true);
}

// Renewal

void TownShopLayer::clickRefreshMenu() {
    if (refreshPending_) return;
    playTapSound();
    // Has to come before the request, because the callback takes an answer without refreshPending_
    // for a mere clock update.
    setWaiting(true);
    // Drops the request that init may still have open, so that its answer is not taken for this
    // one.
    game().removeHttpRequestTimeServerListener(this);
    game().httpRequestTimeServer(this);
}

void TownShopLayer::setWaiting(bool waiting) {
    refreshPending_ = waiting;
    blackCover_->setVisible(waiting);
    loadingCircle_->setVisible(waiting);
    showEmptyLabel();
}

std::optional<bool> TownShopLayer::isRenewalFree() {
    const std::optional<std::int64_t> renewed = lastRenewal();
    // Unknown is kept apart from not free, so that the player is not asked to pay on a guess.
    if (!renewed) return std::nullopt;
    return DataController::getNetworkTime() - *renewed >= kRefreshPeriod;
}

void TownShopLayer::httpRequestTimeServerCallback(bool success) {
    // The answer to init's request corrects the clock, and its failure is passed over in silence.
    if (!refreshPending_) {
        if (!success) return;
        refreshRefreshMenuTime();
        return refreshCountdown(0);
    }
    setWaiting(false);
    // A yes to the paid question evaluates isRenewalFree once more; an unknown result then counts
    // as not free.
    const std::optional<bool> free = success ? isRenewalFree() : std::nullopt;
    if (!success)
        TipsLayer::tell(localText(kNoServerTimeText));
    else if (!free)
        tellSaveHeld();
    else if (*free)
        handleRefresh(true);
    else
        TipsLayer::ask(localText(kPaidRefreshQuestion, kRefreshPrice),
                       whileAlive(this, [this] { handleRefresh(isRenewalFree().value_or(false)); }));
}

void TownShopLayer::handleRefresh(bool free) {
    const TradeOutcome outcome = shop_trade::renew(counter(), free, DataController::getNetworkTime());
    tellWhyNot(outcome);
    // Only Done changes the goods; the clock and the button are refreshed either way.
    if (outcome == TradeOutcome::Done) updateShop(true);
    refreshRefreshMenuTime();
    refreshRefreshStatus();
}
