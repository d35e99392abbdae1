/*
 * Offers four things at the dream gate: the entry panel, the choice of mode, the portal back to
 * the normal mode and the dream shop. The base plays the clips of the boxes that were hit, then
 * `onTapped` takes the first match in its chain.
 */
#include "Layer/town/TownsDreamTolmLayer.h"

#include "Layer/common/SlideInUILayer.h"
#include "Layer/town/LoginInformLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Gate, "camp_dreamtolm", "dreamtolm_sheet.plist", 3, 3, 4, 1};

}  // namespace

TownsDreamTolmLayer::TownsDreamTolmLayer() : TownsGateLayer(kPlan, TOLM_MODE_DREAM, "dreamtolm-level") {}

bool TownsDreamTolmLayer::init() {
    if (!TownsGateLayer::init()) return false;
    addChild(Skeleton::create("camp_dreamtolm_edge"));
    addNameBar(1, 299910, 299810);
    addNameBar(2, 299903, 299803);
    return true;
}

void TownsDreamTolmLayer::enterTolm() { town().addChild(LoginInformLayer::create(), zorder::kScreen); }

void TownsDreamTolmLayer::onTapped(Vec2 point) {
    // The box clips have already played by now; just the actions are held back.
    if (DataController::getIsCrash()) return;
    if (hits("bound_1", point)) {
        enterTolm();
    } else if (hits("bound_2", point)) {
        showSelectMode();
    } else if (hits("bound_01", point)) {
        // This is the once box, whose clip plays once per visit, but the test here is on the hit
        // alone, so later taps still take the portal.
        town().takePortal(TOLM_MODE_NORMAL);
    } else if (hits("bound_3", point) && !hits("bound_4", point)) {
        if (auto* shop = dynamic_cast<SlideInUILayer*>(screens().makeService(ServiceKind::DreamShop)))
            place(&town(), shop, {}, zorder::kScreen)->setRemoveAfterHide(true);
    }
}
