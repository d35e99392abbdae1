#include "managers/looks/FaceChange.h"

#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

namespace face_change {
namespace {

ItemData* heldToken() {
    ItemData* token = EquipmentManager::getInstance()->getItem(chosenMode(), kToken, false);
    return token && token->have_num > 0 ? token : nullptr;
}

}  // namespace

bool tokenHeld() { return heldToken() != nullptr; }

Paid pay() {
    if (ItemData* token = heldToken()) {
        EquipmentManager::getInstance()->useItem(token, 1);
        return Paid::WithToken;
    }
    if (GameController::getDiamond(DataController::DB_NAME) < kDiamondPrice) return Paid::TooFewDiamonds;
    GameController::addDiamond(-kDiamondPrice);
    return Paid::WithDiamonds;
}

}  // namespace face_change
