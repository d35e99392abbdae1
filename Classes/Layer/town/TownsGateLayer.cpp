#include "Layer/town/TownsGateLayer.h"

#include "Layer/town/LanguageSigns.h"
#include "Layer/town/SelectModeLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/Screens.h"
#include "managers/run/RunEntries.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

bool TownsGateLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    checkSpineDiffculty();
    return true;
}

void TownsGateLayer::showSelectMode() { town().addChild(SelectModeLayer::createSelect(this), zorder::kScreen); }

void TownsGateLayer::checkSpineDiffculty() {
    const std::string picture = sign_ + std::to_string(GameController::getInstance()->getChooseDifficulty(mode_));
    skeleton_->setAttachment(sign_, picture);
    showLanguageSign(*skeleton_, sign_, picture, GameController::getCurrentLanguage());
}

void startRunAt(int floor) {
    // A run is not asked for while another program holds the save: the player asks again once it is free.
    if (!run_entry::startAt(floor)) return;
    screens().startLoading(LOADING_TYPE::EnterDungeon);
}
