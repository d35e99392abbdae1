#include <algorithm>

#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/StoreOffer.h"
#include "Layer/common/TipsLayer.h"
#include "data/ItemData.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "platform/UPManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kButtonSound = 140;
constexpr int kGoldSpins = 4;
constexpr char kVideoPlace[] = "ad_video_spinner";

}  // namespace

SpinPrice SpinnerLayer::spinPrice(int boughtToday, int tickets) {
    if (boughtToday <= kGoldSpins) return {SpinPrice::Gold, 500 * boughtToday + 2000};
    const int diamonds = std::min(50 * boughtToday - 200, 250);
    const int ticketPrice = diamonds / 50;
    return tickets >= ticketPrice ? SpinPrice{SpinPrice::Tickets, ticketPrice}
                                  : SpinPrice{SpinPrice::Diamonds, diamonds};
}

void SpinnerLayer::againRotateMenuCallback() {
    SoundController::PlaySoundWithType(kButtonSound);
    const int bought = getSpinnerTimes();
    ItemData* stack = EquipmentManager::getInstance()->getItem(chosenMode(), kTicketId, false);
    const SpinPrice price = spinPrice(bought, stack ? stack->have_num : 0);
    GameController* game = GameController::getInstance();
    switch (price.currency) {
        case SpinPrice::Gold:
            if (game->getGold(chosenMode()) < price.amount) {
                TipsLayer::createSingle(localText(kTooLittleGoldText), "", {})->show();
                return;
            }
            break;
        case SpinPrice::Diamonds:
            if (GameController::getDiamond(DataController::DB_NAME) < price.amount) return offerStoreForDiamonds();
            break;
        case SpinPrice::Tickets: break;
    }

    setCanRotate(true);
    _inspection = GameController::getIsInspection();
    discard(_resultSkeleton);
    dismissCantRotateBg();
    switch (price.currency) {
        case SpinPrice::Tickets: EquipmentManager::getInstance()->useItem(stack, price.amount); break;
        case SpinPrice::Diamonds:
            GameController::addDiamond(-price.amount);
            UMengUtil::useCrystal(COST_CRYSTAL::Spin, 1, price.amount);
            break;
        case SpinPrice::Gold: game->addGold(chosenMode(), -price.amount); break;
    }
    setSpinnerTimes(bought + 1);
    showAgainMenu(0, false);
}

void SpinnerLayer::adRotateMenuCallback() {
    // The video covers the game; should the wheel be gone when it ends, the spin is kept for the next visit.
    UPManager::getInstance()->checkADReady(AdEventType::SpinWheel, kVideoPlace, [shown = WeakRef<SpinnerLayer>(this)] {
        if (!shown) return setCanRotate(true);
        shown->runAction(act::after(0.1f, [shown] {
            if (!shown) return;
            SpinnerLayer& wheel = *shown;
            SoundController::PlaySoundWithType(kButtonSound);
            const int bought = getSpinnerTimes();
            wheel._inspection = GameController::getIsInspection();
            setCanRotate(true);
            discard(wheel._resultSkeleton);
            wheel.dismissCantRotateBg();
            setSpinnerTimes(bought);
            wheel.showAgainMenu(0, false);
            wheel._videoMenu->setVisible(UPManager::getInstance()->isReady(AdEventType::SpinWheel));
        }));
    });
}
