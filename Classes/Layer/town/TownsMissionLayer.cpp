/*
 * Opens the notes and the spin wheel from taps on the mission building, and rings a bell for box
 * 1.
 */
#include "Layer/town/TownsMissionLayer.h"

#include "Layer/town/TownsRootLayer.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// With no begin parts, coming to the front starts no clips here.
constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Mission, "camp_mission", "mission_sheet.plist", 3, 0, 3, 0};
constexpr int kBellSound = 133;

}  // namespace

TownsMissionLayer::TownsMissionLayer() : TownsBaseLayer(kPlan) {}

bool TownsMissionLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    addNameBar(1, 299907, 299807);
    if (Node* bar = addNameBar(2, 299906, 299806)) bar->setRotation(16.5f);
    return true;
}

void TownsMissionLayer::onTapped(Vec2 point) {
    if (hits("bound_2", point)) {
        screens().openNotes(zorder::kScreen, &town());
    } else if (hits("bound_05", point)) {
        screens().openScreen(ScreenKind::Spinner, zorder::kScreen, &town());
        playTapSound();
    }
}

void TownsMissionLayer::triggerBoundBox(const std::string& box) {
    if (box == "bound_1") SoundController::PlaySoundWithType(kBellSound);
}
