/*
 * Locks the screen while a purchase or a restore of unfinished orders runs, and tells the player
 * how it ended. Outcomes come in through handleBack, wait in a queue, and are shown one box at a
 * time by handleTips and showTips; each box's buttons lead back to handleTips, to another try or
 * out of the overlay. An empty queue closes the overlay. A purchase shows its outcome shortly
 * after it comes, while a restore first waits until the expected number has come in.
 */
#include "Layer/store/PayStatusLayer.h"

#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/store/IapShopDataManage.h"
#include "platform/AndroidAccountManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;
using purchases::PayStatusData;

namespace {

constexpr int kSpinnerZ = 333;
// The delayed handleTips runs under this one key, which lets handleBack see that a call is already
// waiting.
constexpr char kShowNextKey[] = "dfdfdfsdfsd";
constexpr float kShowNextDelay = 0.1f;
constexpr Color kRestoreColour{248, 239, 205};
constexpr int kRestoringText = 700084, kPositionText = 700082, kLoginExpiredText = 1200002, kLeaveRunText = 700009;
constexpr char kLeaveReason[] = "游戏过程中因登录失效无法购买钻石而返回登录界面";

/// The platform's result kinds that the overlay tells the player about.
enum ResultKind { Cancelled = 1, Failed = 5, FailedToo = 6, Unverified = 7, Delivered = 8, LoginExpired = 9 };

/// The message of an outcome and whether its box offers a retry; no message closes the overlay.
struct Message {
    int textId;
    bool offersRetry;
};

// The detail matters for the two failed kinds alone, where 1 and 4 offer a retry and an unlisted
// one, such as 6, gets the general text 700079. LoginExpired has no message here because showTips
// handles it before asking.
std::optional<Message> messageFor(const PayStatusData& result) {
    switch (result.result) {
        case Cancelled: return Message{700081, false};
        case Failed:
        case FailedToo:
            switch (result.detail) {
                case 1: return Message{700075, true};
                case 2: return Message{700085, false};
                case 3: return Message{700076, false};
                case 4: return Message{700077, true};
                case 5: return Message{700078, false};
                case 7: return Message{700086, false};
                case 8: return Message{700080, false};
                default: return Message{700079, false};
            }
        case Unverified: return Message{700094, false};
        case Delivered: return Message{700096, false};
        default: return std::nullopt;
    }
}

}  // namespace

// Gives null when the purchase did not start, so the caller has to test it. touchLock_ tells the
// two apart: startPay clears it and close sets it.
PayStatusLayer* PayStatusLayer::createPay(int productType) {
    auto* overlay = make<PayStatusLayer>();
    overlay->initPay(productType, DataController::getWebUserID());
    // Kept until here, so that a purchase that did not start leaves nothing behind.
    return overlay->touchLock_ ? nullptr : overlay;
}

PayStatusLayer* PayStatusLayer::createRestore() {
    auto* overlay = make<PayStatusLayer>();
    overlay->initRestore();
    return overlay;
}

PayStatusLayer::~PayStatusLayer() { purchases::setOutcomeReceiver({}); }

// Has to run before startPay, close or refreshRestoreStatus, which use the spinner.
bool PayStatusLayer::initUi() {
    if (!BaseLayer::init()) return false;
    loadSheets({"ui_icon_loadingcircle.plist"});
    tipShowing_ = false;
    listenToTouches(true, place(this, dimmer(128), {}));
    spinner_ = place(this, sprite("ui_icon_loadingcircle.png"), windowCentre(), kSpinnerZ);
    spinner_->runAction(act::repeatForever(act::rotateBy(1, 180)));
    // The overlay may be gone when a late outcome comes; its destructor then stops them.
    purchases::setOutcomeReceiver([this](const PayStatusData& result) { handleBack(result); });
    return true;
}

bool PayStatusLayer::initPay(int product, const std::string& webUserId) {
    mode_ = Purchase;
    initUi();
    // Product and user are kept for a retry, which may have to start the purchase anew.
    product_ = product;
    webUserId_ = webUserId;
    handlePay(product, webUserId);
    expected_ = 1;
    received_ = 0;
    return true;
}

bool PayStatusLayer::initRestore() {
    mode_ = Restore;
    initUi();
    startPay();
    received_ = 0;
    // The count is taken before restoreAll, so that outcomes are measured against the right number
    // even if they come at once.
    expected_ = purchases::unfinishedCount();
    refreshRestoreStatus(expected_);
    // Nothing would ever answer a restore of no orders and the screen would stay locked.
    if (expected_ <= 0) {
        // With no results queued, handleTips goes straight to close.
        scheduleOnce(kShowNextKey, kShowNextDelay, [this](float) { handleTips(); });
        return true;
    }
    purchases::restoreAll();
    return true;
}

// Either the purchase starts and the overlay stays with its spinner, or the overlay closes:
// silently when the product is not ready to buy, with a log line when the start failed.
void PayStatusLayer::handlePay(int product, const std::string& webUserId) {
    if (!IapShopDataManage::readyToBuy(product)) return close();
    if (purchases::buy(product, webUserId)) return startPay();
    logInfo("The purchase of product {} could not be started", product);
    close();
}

// Asks for the authorization first and then goes the same way as handlePay; without it the player
// gets the box about the expired login.
void PayStatusLayer::handleAuthorizedPay(int product, const std::string& webUserId) {
    AndroidAccountManager::getInstance()->isAuthorized(
        whileAlive(this, [this, product, webUserId](bool authorized, int) {
            if (authorized) return handlePay(product, webUserId);
            if (TipsLayer* box = createBackLoginTips()) box->show();
        }));
}

void PayStatusLayer::startPay() {
    spinner_->setVisible(true);
    touchLock_ = false;
}

void PayStatusLayer::close() {
    spinner_->setVisible(false);
    touchLock_ = true;
    // Told before the removal, which may destroy this overlay; removeFromParent has to stay last.
    if (listener_) listener_->closePayStatusCallback();
    removeFromParent();
}

void PayStatusLayer::handleBack(const PayStatusData& result) {
    results_.push_back(result);
    // received_ counts in a restore only. With 3 expected, the first two outcomes are just queued
    // and the third goes on to the timer.
    if (mode_ == Restore && ++received_ < expected_) return;
    // Outcomes that come while the timer waits join the queue, and no second timer is started.
    if (!isScheduled(kShowNextKey)) scheduleOnce(kShowNextKey, kShowNextDelay, [this](float) { handleTips(); });
}

void PayStatusLayer::handleTips() {
    if (results_.empty()) return close();
    // The result stays in the queue while a box is open; that box's button calls handleTips again.
    if (tipShowing_) return;
    // Copied before the pop, which destroys the queue's own element.
    const PayStatusData result = results_.front();
    results_.pop_front();
    if (mode_ == Restore) {
        // Both counts drop together, so their difference remains the number of outcomes still to
        // come: 3 of 3 becomes 2 of 2.
        --expected_;
        --received_;
    }
    showTips(&result, result.position);
}

std::string PayStatusLayer::getComment(int textId, int position) const {
    const std::string text = localText(textId);
    // Several orders may be told about in a row, so a second line gives the position of this one.
    if (mode_ == Restore) return fmt::format("{}\n{}", text, localText(kPositionText, position));
    return text;
}

void PayStatusLayer::showTips(const PayStatusData* result, int position) {
    if (!result) return handleTips();
    // Tested before messageFor, which knows no text for it and would have the overlay closed.
    if (result->result == LoginExpired) {
        TipsLayer* box = createBackLoginTips();
        if (!box) return close();
        box->show();
        tipShowing_ = true;
        return;
    }
    const std::optional<Message> message = messageFor(*result);
    if (!message) return close();
    TipsLayer* box = message->offersRetry
                         ? TipsLayer::createNormal(getComment(message->textId, position), "", {}, {}, "CENTER")
                         : TipsLayer::createSingle(getComment(message->textId, position), "", {}, "CENTER");
    if (!box) return close();
    // The pointer leads to a local of handleTips that is gone by the time a button is pressed, so
    // the button's function needs its own copy.
    const PayStatusData kept = *result;
    // The first button retries where the message offers it and otherwise moves on; the second
    // moves on in both cases.
    box->setBtCallBack(
        keepingAlive(this, [this, offersRetry = message->offersRetry, kept] { retryOrContinue(offersRetry, kept); }),
        keepingAlive(this, [this] { continueWithNext(); }));
    box->switchBtImage(message->offersRetry ? TipsLayer::enumBtImage::RetryClose : TipsLayer::enumBtImage::OkCancel);
    box->show();
    // From here until a button clears it, handleTips opens no second box.
    tipShowing_ = true;
}

void PayStatusLayer::retryOrContinue(bool offersRetry, const PayStatusData& result) {
    tipShowing_ = false;
    if (!offersRetry) return handleTips();
    // A purchase that ended as Failed is bought anew with the kept product and user. FailedToo,
    // and failures in a restore, go to retry with the order they already have.
    if (mode_ == Purchase && result.result == Failed) {
        if (purchases::buy(product_, webUserId_)) return startPay();
        return handleTips();
    }
    if (purchases::retry(result.orderId, result.position)) {
        // One more outcome is due: from 2 of 2 this makes 2 of 3, so handleBack waits for the
        // retried order.
        ++expected_;
        // A purchase goes back to waiting under the spinner, while a restore moves on to the next
        // queued result.
        if (mode_ == Purchase) return startPay();
    }
    handleTips();
}

void PayStatusLayer::continueWithNext() {
    tipShowing_ = false;
    handleTips();
}

TipsLayer* PayStatusLayer::createBackLoginTips() {
    TipsLayer* box = TipsLayer::createNormal(localText(kLoginExpiredText), "",
                                             keepingAlive(this,
                                                          [this] {
                                                              tipShowing_ = false;
                                                              // Outside a dungeon there is no run to lose, so the
                                                              // login follows at once; inside, a second box asks
                                                              // before the run is given up.
                                                              if (!inDungeon()) return leaveForLogin();
                                                              TipsLayer* leave = TipsLayer::createNormal(
                                                                  localText(kLeaveRunText), "",
                                                                  keepingAlive(this, [this] { leaveForLogin(); }),
                                                                  keepingAlive(this, [this] { close(); }), "CENTER");
                                                              leave->show();
                                                          }),
                                             keepingAlive(this,
                                                          [this] {
                                                              tipShowing_ = false;
                                                              // Closing here also drops the results still queued.
                                                              close();
                                                          }),
                                             "CENTER");
    return box;
}

void PayStatusLayer::leaveForLogin() {
    if (inDungeon()) {
        const TOLM_MODE mode = game().getChooseTolmMode();
        // The run is left for good, in one commit: its boosts, effects, explorer, events and buffs together.
        notActedOn(saveCycle::keptOrTold([mode] {
                       HeroManager& hero = *HeroManager::getInstance();
                       // The chain stops at the first step that fails, and its result tells
                       // keptOrTold whether the whole change succeeded.
                       return EquipmentManager::getInstance()->cleanEatPlus(mode) && hero.cleanHeroSkill(mode) &&
                              hero.revertTempExplorerData(mode) &&
                              TolmEventManager::getInstance()->revertTempEventData(mode) &&
                              TolmBuffManager::getInstance()->revertTempEventData();
                   }),
                   "told");
        // Floor and difficulty are read for the report before the exit steps run.
        UMengUtil::TDonFailedLayer(std::to_string(game().getCurrentFloor()), game().getChooseDifficulty(mode),
                                   kLeaveReason);
        GameLogic::getInstance()->doFunctionBeforeExitTolm();
    }
    // The title starts the channel's login anew, which a bare loading scene would never do.
    screens().replaceWithLoading(LOADING_TYPE::LogOut);
}

void PayStatusLayer::refreshRestoreStatus(int count) {
    if (restoreLabel_) restoreLabel_->removeFromParent();
    const std::string base = localText(kRestoringText, count);
    restoreLabel_ = textLabel(base, 0.9f, kRestoreColour);
    // The width is fixed at the text without dots plus 50, and the text is aligned left, so it
    // stays still while the dots come and go.
    restoreLabel_->setWidth(widthOf(restoreLabel_) + 50);
    restoreLabel_->setAlignment(HAlign::Left);
    // Puts the label 20 below the spinner, with half of both heights between the centres: a
    // spinner of 100 and a label of 40 give 50 + 18 + 20 = 88 below the middle.
    const float y = windowCentre().y - heightOf(spinner_) / 2 - heightOf(restoreLabel_) * 0.9f / 2 - 20;
    place(this, restoreLabel_, {windowCentre().x, y}, kSpinnerZ);
    // Shared, so that the count lives on in the repeating action after this method has returned.
    auto dots = std::make_shared<int>(0);
    restoreLabel_->runAction(
        act::repeatForever(act::sequence({act::delay(0.2f), act::call([label = restoreLabel_, base, dots] {
                                              *dots = (*dots + 1) % 4;
                                              label->setText(base + std::string(static_cast<std::size_t>(*dots), '.'));
                                          })})));
}

void PayStatusLayer::onKeyReleased(Key key) {
    logKeyReleased("PayStatusLayer", key);
    // Back never closes the overlay, nor the screen behind it while a purchase is under way.
    if (key == Key::Back) return;
    BaseLayer::onKeyReleased(key);
}
