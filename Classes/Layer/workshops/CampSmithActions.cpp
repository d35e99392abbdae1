#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/inventory/SmithyRules.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/NewTaskManager.h"
#include "roles/TownView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kHammerSound = 143;
constexpr int kTooFewStonesText = 700156;

GoodsData* remodelProps(TOLM_MODE mode) { return inventory().getItem(mode, smithy::kRemodelPropId, false); }

void openStore() { screens().openStore(kStoreDefaultTab, zorder::kOverScreen, {}, townView().screenNode()); }

std::string resultClip(bool success, bool blessed) {
    const std::string clip = success ? "success" : GameController::getIsInspection() ? "fail_harmonious" : "fail";
    return blessed ? clip + "_add" : clip;
}

}  // namespace

// Chances

int CampSmithLayer::getStrengthenSuccessRate() const {
    return target_ && material_ ? smithy::strengthenRate(*target(), *material()) : 0;
}

int CampSmithLayer::getFinalStrengthenSuccessRate() const {
    return getStrengthenSuccessRate() + smithy::kRatePerBlessing * blessingCount();
}

/// Only blessings that can be spent count.
int CampSmithLayer::blessingCount() const {
    return blessing_ ? std::min(blessing_.goods()->have_num, blessingStack_->have_num) : 0;
}

// Paying

int CampSmithLayer::getActionCost(bool* isGold) const {
    if (!target_) return 0;
    if (canUseStrengtheningStone()) return EquipmentManager::enhancedConsumptionOfIronOre(target(), -1);
    const smithy::Price price = isStrengthening() ? smithy::dungeonStrengthenPrice(*target(), payingMode())
                                                  : smithy::remodelPrice(*target(), payingMode());
    *isGold = price.inGold;
    return price.amount;
}

int CampSmithLayer::canUseRemodelProps() const {
    if (isStrengthening() || costIsGold_) return 0;
    const int needed = actionCost_ / smithy::kDiamondsPerProp;
    const GoodsData* props = remodelProps(payingMode());
    return props && props->have_num >= needed ? needed : 0;
}

CampSmithLayer::Currency CampSmithLayer::currency() const {
    if (canUseStrengtheningStone()) return Currency::Stones;
    if (costIsGold_) return Currency::Gold;
    return canUseRemodelProps() > 0 ? Currency::Props : Currency::Diamonds;
}

bool CampSmithLayer::pay() {
    GameController* game = GameController::getInstance();
    const TOLM_MODE mode = payingMode();
    const auto covers = [this](int held) { return actionCost_ > 0 && held >= actionCost_; };
    const auto refuse = [](int textId) {
        TipsLayer::tell(localText(textId));
        return false;
    };

    switch (currency()) {
        case Currency::Stones:
            if (!covers(game->getStrengtheningStone(mode))) return refuse(kTooFewStonesText);
            game->addStrengtheningStone(mode, -actionCost_);
            break;
        case Currency::Gold:
            if (!covers(game->getGold(mode))) return refuse(kTooLittleGoldText);
            game->addGold(mode, -actionCost_);
            break;
        case Currency::Props:
            inventory().useItem(remodelProps(mode), canUseRemodelProps());
            updateBag();
            break;
        case Currency::Diamonds:
            if (!covers(GameController::getDiamond(DataController::DB_NAME))) {
                TipsLayer::ask(localText(kTooFewDiamondsText), openStore);
                return false;
            }
            GameController::addDiamond(-actionCost_);
            UMengUtil::useCrystal(isStrengthening() ? COST_CRYSTAL::Strengthen : COST_CRYSTAL::Reform, 1, actionCost_);
            break;
    }
    return true;
}

// Working

void CampSmithLayer::doAction() {
    if (!isShown || missingStepText()) return;
    // The payment and what it buys are stored together or not at all.
    const sql::Transaction transaction;
    if (pay()) isStrengthening() ? strengthen() : remodel(false);
}

void CampSmithLayer::strengthen() {
    const bool success = XqUtils::getRandomInt(0, 99) < getFinalStrengthenSuccessRate();
    if (currency() != Currency::Diamonds) UMengUtil::userOperation(USER_OPERATION_KEY::Strengthen);
    useBlessingItem();
    inventory().doStrengthen(target(), material(), success);
    if (success)
        NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
            NewTaskManager::NewTaskDegreeOfCompletionType::Strengthen);
    finishAction(material_, success);
}

void CampSmithLayer::useBlessingItem() {
    if (!blessing_) return;
    inventory().useItem(blessingStack_, blessingCount());
    updateBag();
}

void CampSmithLayer::remodel(bool unlocking) {
    inventory().doReform(target(), selectedAttribute_, unlocking);
    updateAttributeEntryAtIndex(selectedAttribute_);
    finishAction(target_, true);
}

void CampSmithLayer::doUnlockRemodel(int index) {
    if (!isShown || !target_) return;
    const sql::Transaction transaction;
    GameController::getInstance()->addModificationHammer(payingMode(), -nextUnlockRemodelHowManyHammer());
    target()->setUnlockReformNum(getUnlockRemodelNumber() + 1);
    selectedAttribute_ = index;
    remodel(true);
}

void CampSmithLayer::finishAction(const Slot& at, bool success) {
    // Diamonds are stored as they are spent, so the run must not lag behind them.
    if (inDungeon()) GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);

    const auto onEnd = [this] {
        updateActionButtonStatus();
        if (!isStrengthening()) updateAttributeEntries(false);
    };
    Skeleton* effect = playResult(
        "fx_smithy", resultClip(success, bool(blessing_)), "removeitem", [this, success] { showResult(success); },
        onEnd);
    place(this, effect, worldPositionOf(at.frame), zorder::kOverScreen);
    updateActionButtonStatus();
    SoundController::PlaySoundWithType(kHammerSound);
}

void CampSmithLayer::showResult(bool success) {
    material_.clear();
    blessing_.clear();
    inspect(target_);
    target_.cell->updateView();
    target_.cell->setLockSp(false);
    isStrengthening() ? updateIndicateText(success) : updateIndicateText();
    SoundController::PlaySoundWithType(success ? kSuccessSound : kFailureSound);
}
