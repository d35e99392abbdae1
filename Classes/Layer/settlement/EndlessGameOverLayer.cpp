#include "Layer/settlement/EndlessGameOverLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/settlement/RewardBox.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDifficultyText = 513064;
constexpr int kNoStyle = -1;
constexpr auto kCurrencies = {TIPS_CURRENCY_TYPE::RuneScore, TIPS_CURRENCY_TYPE::UpgradeStone};

}  // namespace

EndlessGameOverLayer* EndlessGameOverLayer::create() { return makeWithInit<EndlessGameOverLayer>(); }

bool EndlessGameOverLayer::init() {
    place(this, dimmer(125), {});
    const Vec2 heading = pointOn(this, 0.5f, 0.835f);
    Skeleton* title = place(this, loopingSkeleton("dailytolm_title", "idle"), heading);
    place(title, loopingSkeleton("dailytolm_vortexcrack", "idle"), {0, 91});
    place(this, textLabel(localText(kDifficultyText, DataController::getEndlessDifficulty()), 1.2f, {248, 239, 205}),
          heading);

    RewardBox* box = place(this, RewardBox::create("dailytolm_rewardbox"), pointOn(this, 0.5f, 0.4f));
    addTouchListener(true)->ended = [this, box](const Touch& touch) {
        if (box->opensAt(touch.location)) box->open([this] { settle(); });
    };
    return true;
}

void EndlessGameOverLayer::settle() {
    // The reward and the note that it was paid are kept together.
    const sql::Transaction whole;
    reward_ = drawEndlessReward(DataController::getEndlessDifficulty(), DataController::getIsKillBoss());
    offerReward();

    GameController::getInstance()->setChooseTolmMode(TOLM_MODE_NORMAL);
    GameController::setNeedShowEndlessModeGameOver(false);
    DataController::setEndlessDifficulty(1);
    DataController::setDailyDungeonStyleIndex(kNoStyle);
}

void EndlessGameOverLayer::offerReward() {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    if (!bag.judgeJoinBag(reward_.goods)) return showClearBagTips();

    GameController& game = *GameController::getInstance();
    bag.addEquipmentOrItemVec(TOLM_MODE_NORMAL, reward_.goods, true);
    if (reward_.runeScore > 0) game.addRunesScore(TOLM_MODE_NORMAL, reward_.runeScore);
    if (reward_.petBooks > 0) game.addPetBook(TOLM_MODE_NORMAL, reward_.petBooks);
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
