/*
 * Handles the two ways to get another spin on the wheel: paying for it and watching a video. Both
 * have DailyWheel grant the spin first and change the screen only after that succeeds, by removing
 * the last result and the cover and rebuilding the buttons as disabled.
 */
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/StoreOffer.h"
#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kButtonSound = 140;
constexpr char kVideoPlace[] = "ad_video_spinner";

}  // namespace

void SpinnerLayer::againRotateMenuCallback() {
    SoundController::PlaySoundWithType(kButtonSound);
    // Only Bought leaves the switch and reaches the code below; the other outcomes return with the
    // wheel's screen as it was.
    switch (DailyWheel::buySpin().outcome) {
        case SpinPurchase::TooLittleGold:
            TipsLayer::createSingle(localText(kTooLittleGoldText), "", {})->show();
            return;
        case SpinPurchase::TooFewDiamonds: return offerStoreForDiamonds();
        case SpinPurchase::NotSaved: tellNotSaved(); return;
        case SpinPurchase::Held: tellSaveHeld(); return;
        case SpinPurchase::Unreadable: return;
        case SpinPurchase::Bought: break;
    }
    _inspection = GameController::getIsInspection();
    discard(_resultSkeleton);
    dismissCantRotateBg();
    showAgainMenu(0, false);
}

void SpinnerLayer::adRotateMenuCallback() {
    // The video covers the game; should the wheel be gone when it ends, the spin is kept for the next visit.
    UPManager::getInstance()->checkADReady(AdEventType::SpinWheel, kVideoPlace, [shown = WeakRef<SpinnerLayer>(this)] {
        // The spin is granted before the layer is looked at, so it counts even when the wheel has
        // been closed.
        const UPManager::VideoReward given = UPManager::giveCounted(AdEventType::SpinWheel, DailyWheel::grantVideoSpin);
        if (given == UPManager::VideoReward::NotSaved) tellNotSaved();
        if (given == UPManager::VideoReward::Held) tellSaveHeld();
        if (given != UPManager::VideoReward::Given) return;
        if (!shown) return;
        shown->runAction(act::after(0.1f, [shown] {
            // Tested again, because the layer may go during the 0.1 s delay.
            if (!shown) return;
            SpinnerLayer& wheel = *shown;
            SoundController::PlaySoundWithType(kButtonSound);
            wheel._inspection = GameController::getIsInspection();
            discard(wheel._resultSkeleton);
            wheel.dismissCantRotateBg();
            wheel.showAgainMenu(0, false);
            // showAgainMenu has just hidden the disabled video button; this shows it again, still
            // disabled, if another video is ready.
            wheel._videoMenu->setVisible(UPManager::getInstance()->isReady(AdEventType::SpinWheel));
        }));
    });
}
