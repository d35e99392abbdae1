/*
 * Ends an endless run with a single box, and pays when that box is opened rather than when the
 * screen appears. The settlement leads to one of three ends: a refusal that removes the screen,
 * the reward box, or the full-bag box. From the last, the player can make room, and closing the
 * bag leads to offerReward(), which tries the grant again.
 */
#include "Layer/settlement/EndlessGameOverLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/settlement/RewardBox.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/run/Settlements.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDifficultyText = 513064;
// Pairs by position with the amounts {runeScore, petBooks} in both boxes below, so the orders must
// change together.
constexpr auto kCurrencies = {TIPS_CURRENCY_TYPE::RuneScore, TIPS_CURRENCY_TYPE::UpgradeStone};

}  // namespace

EndlessGameOverLayer* EndlessGameOverLayer::create() { return makeWithInit<EndlessGameOverLayer>(); }

bool EndlessGameOverLayer::init() {
    BaseLayer::staysOnBack(this);
    place(this, dimmer(125), {});
    const Vec2 heading = pointOn(this, 0.5f, 0.835f);
    Skeleton* title = place(this, loopingSkeleton("dailytolm_title", "idle"), heading);
    place(title, loopingSkeleton("dailytolm_vortexcrack", "idle"), {0, 91});
    place(this, textLabel(localText(kDifficultyText, DataController::getEndlessDifficulty()), 1.2f, {248, 239, 205}),
          heading);

    RewardBox* box = place(this, RewardBox::create("dailytolm_rewardbox"), pointOn(this, 0.5f, 0.4f));
    addTouchListener(true)->ended = [this, box](const Touch& touch) {
        // Settling waits until the box has disappeared. An opened box no longer answers opensAt(),
        // so further taps cannot settle again.
        if (box->opensAt(touch.location)) box->open([this] { settle(); });
    };
    return true;
}

void EndlessGameOverLayer::settle() {
    const EndlessSettlement settled = settleEndless();
    if (!settled.saved) {
        tellRefused(settled.saved, whileAlive(this, [this] { removeFromParent(); }));
        return;
    }
    // Stored before the branch, since both boxes and a later offerReward() read it from the field.
    reward_ = settled.reward;
    settled.granted ? showReward() : showClearBagTips();
}

void EndlessGameOverLayer::offerReward() { grantEndlessReward(reward_) ? showReward() : showClearBagTips(); }

void EndlessGameOverLayer::showReward() {
    TipsLayer::createNewProductShotNotFull(reward_.goods, kCurrencies, {reward_.runeScore, reward_.petBooks},
                                           whileAlive(this, [this] { removeFromParent(); }))
        ->show();
}

void EndlessGameOverLayer::showClearBagTips() {
    const auto makeRoom = [this] { screens().openBag(this, zorder::kOverScreen); };
    TipsLayer::createNewProductShotFull(reward_.goods, kCurrencies, {reward_.runeScore, reward_.petBooks},
                                        whileAlive(this, makeRoom), whileAlive(this, [this] { removeFromParent(); }))
        ->show();
}
