/*
 * Sells a change of the hero's face for a token or diamonds. The price and the face share one
 * transaction, so the save keeps both or neither.
 */
#include "managers/looks/FaceChange.h"

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace face_change {
namespace {

// A record whose count has fallen to 0 is no token, so callers need only test for null.
ItemData* heldToken() {
    ItemData* token = EquipmentManager::getInstance()->getItem(chosenMode(), kToken, false);
    return token && token->have_num > 0 ? token : nullptr;
}

}  // namespace

bool tokenHeld() { return heldToken() != nullptr; }

Outcome change(const FaceModel& face) {
    sql::Transaction priceAndFace;
    if (!saveCycle::openedOrTold(priceAndFace)) return Outcome::Unreadable;
    ItemData* token = heldToken();
    if (!token && GameController::getDiamond(DataController::DB_NAME) < kDiamondPrice) {
        priceAndFace.abandon();
        return Outcome::TooFewDiamonds;
    }
    const Outcome changed = token ? Outcome::ChangedForToken : Outcome::ChangedForDiamonds;

    // A failed step abandons the transaction but does not return: the commit below then reports
    // the refusal, which becomes the outcome.
    if (token) {
        if (!EquipmentManager::getInstance()->useItem(token, 1)) priceAndFace.abandon();
    } else if (!GameController::addDiamond(-kDiamondPrice)) {
        priceAndFace.abandon();
    }
    if (!HeroManager::getInstance()->setModel(face.eye, face.helm, face.mouth)) priceAndFace.abandon();
    const sql::Commit kept = saveCycle::committed(priceAndFace);
    return kept ? changed : sql::refusedAs<Outcome>(kept);
}

}  // namespace face_change
