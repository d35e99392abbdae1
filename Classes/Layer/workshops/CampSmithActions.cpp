/*
 * Carries out the work of the smithy: strengthening, remodelling and unlocking an attribute.
 * doAction and doUnlockRemodel hand the slots and payment to smithy_work, and accepted turns the
 * outcome into a message and a yes or no. Only after a yes does finishAction play the effect,
 * whose callbacks show the result and then renew the buttons. The cost methods share actionCost_
 * and costIsGold_, so both must be up to date before currency or payment is asked.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/inventory/SmithyRules.h"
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
    // A blessed failure gives fail_add, or fail_harmonious_add during an inspection.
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
    // The smaller number counts: with 5 in the slot's goods and 3 in blessingStack_ the result is
    // 3. The stack must be set whenever the slot is filled.
    return blessing_ ? std::min(blessing_.goods()->have_num, blessingStack_->have_num) : 0;
}

// Paying

int CampSmithLayer::getActionCost(bool* isGold) const {
    // isGold is written only where a price is looked up; with no target or with stones it keeps
    // the value the caller gave it.
    if (!target_) return 0;
    if (canUseStrengtheningStone()) return EquipmentManager::enhancedConsumptionOfIronOre(target(), -1);
    const smithy::Price price = isStrengthening() ? smithy::dungeonStrengthenPrice(*target(), payingMode())
                                                  : smithy::remodelPrice(*target(), payingMode());
    *isGold = price.inGold;
    return price.amount;
}

int CampSmithLayer::canUseRemodelProps() const {
    if (isStrengthening() || costIsGold_) return 0;
    // Props pay for the whole cost or not at all. If one were worth 10 diamonds, a cost of 50
    // would need 5; with 4 in the bag the answer is 0 and currency falls back to diamonds.
    const int needed = actionCost_ / smithy::kDiamondsPerProp;
    const GoodsData* props = remodelProps(payingMode());
    return props && props->have_num >= needed ? needed : 0;
}

CampSmithLayer::Currency CampSmithLayer::currency() const {
    if (canUseStrengtheningStone()) return Currency::Stones;
    if (costIsGold_) return Currency::Gold;
    return canUseRemodelProps() > 0 ? Currency::Props : Currency::Diamonds;
}

smithy_work::Payment CampSmithLayer::payment() const {
    const TOLM_MODE mode = payingMode();
    return {currency(), actionCost_, mode, remodelProps(mode), canUseRemodelProps()};
}

bool CampSmithLayer::accepted(smithy_work::Outcome outcome) {
    switch (outcome) {
        case smithy_work::Outcome::Done: return true;
        case smithy_work::Outcome::Unreadable: return false;
        case smithy_work::Outcome::TooFewStones: TipsLayer::tell(localText(kTooFewStonesText)); return false;
        case smithy_work::Outcome::TooLittleGold: TipsLayer::tell(localText(kTooLittleGoldText)); return false;
        case smithy_work::Outcome::TooFewDiamonds:
            TipsLayer::ask(localText(kTooFewDiamondsText), openStore);
            return false;
        case smithy_work::Outcome::NotSaved:
        case smithy_work::Outcome::Held:
            // The bag is read back from the save, so what lay on the anvil lies in it again.
            outcome == smithy_work::Outcome::Held ? tellSaveHeld() : tellNotSaved();
            // The slots are emptied before the bag is drawn anew, so none keeps goods from before
            // the reading.
            for (Slot* slot : slots()) slot->clear();
            updateBag();
            updateActionButtonStatus();
            return false;
    }
    return false;
}

// Working

void CampSmithLayer::doAction() {
    if (!isShown || missingStepText()) return;
    isStrengthening() ? strengthen() : remodel(false);
}

void CampSmithLayer::strengthen() {
    const smithy_work::Strengthening done = smithy_work::strengthen(
        payment(), target(), material(), getFinalStrengthenSuccessRate(), blessingStack_, blessingCount());
    // The outcome says whether the attempt took place, success whether it worked; a paid attempt
    // that failed goes on to show its failure.
    if (!accepted(done.outcome)) return;
    useBlessingItem();
    if (currency() == Currency::Props) updateBag();
    finishAction(material_, done.success);
}

/// The blessings were spent with the work.
void CampSmithLayer::useBlessingItem() {
    if (blessing_) updateBag();
}

void CampSmithLayer::remodel(bool unlocking) {
    // An unlock was already paid for in doUnlockRemodel, so only the display is left to do.
    if (!unlocking) {
        if (!accepted(smithy_work::remodel(payment(), target(), selectedAttribute_))) return;
        if (currency() == Currency::Props) updateBag();
    }
    updateAttributeEntryAtIndex(selectedAttribute_);
    finishAction(target_, true);
}

void CampSmithLayer::doUnlockRemodel(int index) {
    // This runs from the answer to a question, by which time the layer may be closing or the slot
    // empty.
    if (!isShown || !target_) return;
    if (!accepted(smithy_work::unlockRemodel(target(), nextUnlockRemodelHowManyHammer(), index, payingMode()))) return;
    selectedAttribute_ = index;
    remodel(true);
}

void CampSmithLayer::finishAction(const Slot& at, bool success) {
    const auto onEnd = [this] {
        updateActionButtonStatus();
        if (!isStrengthening()) updateAttributeEntries(false);
    };
    // The clip is chosen now, while the blessing still lies in its slot; showResult clears it when
    // the effect gets that far.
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
