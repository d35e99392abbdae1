/*
 * Wipes the save after two questions and starts the game again. One tap can run handleReset()
 * twice: first with the time already known, then, if that forbids the reset, from
 * httpRequestTimeServerCallback() with the server's answer.
 */
#include "Layer/bag/BagSettingLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/TimeUnits.h"
#include "managers/run/GameReset.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kResetQuestion = 700027;
constexpr int kLastResetQuestion = 700064;
constexpr int kResetLatelyText = 700071;
constexpr int kHoursText = 700072;
constexpr int kMinutesText = 700073;

void resetGame() {
    // A refused wipe is told and ends here, so the game neither restarts nor forgets anything.
    if (const auto wiped = game_reset::wipeSave(DataController::getNetworkTime()); !wiped) {
        tellRefused(wiped);
        return;
    }
    screens().startLoading(LOADING_TYPE::StartUp);
    game_reset::forgetOutside();
}

/// Counts to 24 hours after the last reset, although the next is allowed as soon as the date changes.
std::string waitText(std::int64_t secondsSinceReset) {
    // 20 hours after a reset this gives 4 hours; after 23 and a half it gives 30 minutes. Parts
    // are cut off, so 90 minutes read as 1 hour, and the last minute stays at 1.
    const std::int64_t left = kDay - secondsSinceReset;
    if (left >= kHour) return fmt::format("{} {}", left / kHour, localText(kHoursText));
    return fmt::format("{} {}", std::max<std::int64_t>(left / 60, 1), localText(kMinutesText));
}

// The box has no buttons, so the caller must keep it and discard it when the answer comes.
TipsLayer* showSpinner() {
    TipsLayer* box = TipsLayer::createBasis(TipsLayer::kNoButtons, {1, 1}, true);
    box->setBgImageIsVisible(false);
    place(box, dimmer(175), {});
    place(box, sprite("ui_icon_loadingcircle.png"), windowCentre(), 30)
        ->runAction(act::repeatForever(act::rotateBy(1, 360)));
    box->show();
    return box;
}

}  // namespace

void BagSettingLayer::handleReset(bool timeIsFresh) {
    const std::int64_t now = DataController::getNetworkTime();
    const std::int64_t last = GameController::getResetTime();
    if (game_reset::allowed(last, now)) {
        TipsLayer::ask(localText(kResetQuestion), [] { TipsLayer::ask(localText(kLastResetQuestion), resetGame); });
    } else if (timeIsFresh) {
        TipsLayer::tell(localText(kResetLatelyText, waitText(now - last)));
    } else {
        // Only a refusal by the older time leads here. The second pass has `timeIsFresh` set, so
        // it cannot ask again.
        resetBox_ = showSpinner();
        GameController::getInstance()->httpRequestTimeServer(this);
    }
}
