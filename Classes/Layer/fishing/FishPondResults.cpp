/*
 * Decides whether a round may begin and settles how it ends. showFishTips is the gate that
 * fishClick passes through, with a daily limit in town and a limit per pond in the dungeon. Slip,
 * break and victory share one order: hero animation, rechargeData, rechargeTopPanel, then back to
 * FISH_NONE. A dungeon pond's state lives in the map cell under its NPC.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/fishing/FishTipsLayer.h"
#include "foundation/SoundController.h"
#include "managers/run/CurrentHero.h"
#include "map/model/MapManager.h"
#include "map/objects/NPCNode.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPondSpentText = 700039, kFishLostText = 700033, kLineBrokenText = 700034;
constexpr int kRewardSound = 148;
constexpr float kBackToNoneSeconds = 0.1f;

FishManager& fishing() { return *FishManager::getInstance(); }

TileData* pondCell(const NPCNode* npc) {
    return npc ? MapManager::getInstance()->getTileDataAtCoord(npc->getVec()) : nullptr;
}

}  // namespace

// Returns true when fishing may go on. The limits apply in FISH_NONE alone, so a round already
// begun is not cut off.
bool FishPondLayer::showFishTips() {
    FishManager& fish = fishing();
    fish.updateFishingNumber();
    if (fish.fishType != FishManager::FISH_NONE) return true;
    if (!inDungeon()) {
        if (fish.fishingRemain > 0) return true;
        present(FishTipsLayer::create(), 0);
        return false;
    }
    const NPCNode* npc = pondNpc();
    const TileData* cell = pondCell(npc);
    if (!npc || !cell || !FishManager::pondSpent(*cell)) return true;
    // A pond not yet refreshed gets the dialog that offers it; from a count of 1 on, there is just
    // the message.
    if (cell->fishPondRefreshNumber <= 0) {
        FishTipsLayer* refresh = FishTipsLayer::create();
        refresh->setNPCCoord(npc->getVec());
        present(refresh, 0);
    } else {
        TipsLayer::tell(localText(kPondSpentText));
    }
    return false;
}

void FishPondLayer::onSlipOrBreak(FishManager::FishType type) {
    setHeroFishAnimation(type);
    rechargeData();
    rechargeTopPanel();
    // Has to follow rechargeTopPanel, whose stopAllActions would otherwise cancel the timer that
    // clears isBusy.
    fishing().updateFishTypeAndChangeView(FishManager::FISH_NONE);
    TipsLayer::tell(localText(type == FishManager::FISH_SLIP ? kFishLostText : kLineBrokenText));
    if (Hero* hero = currentHero(); hero && inDungeon()) hero->tolmHeroFishIdle();
}

void FishPondLayer::onVictory() {
    if (TileData* cell = inDungeon() ? pondCell(pondNpc()) : nullptr) {
        if (FishManager::countPondCatch(*cell)) events::post(kFishPondLookEvent);
    }
    setHeroFishAnimation(FishManager::FISH_VICTORY);
    rechargeData();
    rechargeTopPanel();
    showReward();
    // Queued after rechargeTopPanel for the same reason, as it would be stopped with the layer's
    // other actions.
    runAction(act::after(kBackToNoneSeconds, [] { fishing().updateFishTypeAndChangeView(FishManager::FISH_NONE); }));
}

void FishPondLayer::showReward() {
    FishManager& fish = fishing();
    // landCatch stands first because it must run for every catch; with the tests swapped, a floor
    // event would skip it.
    if (fish.landCatch() && fish.awardType != FishManager::kAwardFloorEvent)
        SoundController::PlaySoundWithType(kRewardSound);
}

void FishPondLayer::onPondLook() {
    NPCNode* npc = inDungeon() ? pondNpc() : nullptr;
    const TileData* cell = pondCell(npc);
    // A cell is found only through an NPC, so past this check npc is not null either.
    if (!cell) return;
    FishManager::pondSpent(*cell) ? npc->stopFishPondAnim() : npc->beginFishPondAnim();
}

void FishPondLayer::closeAfterEvent(bool withCancelHandler) {
    if (!inDungeon()) return;
    withCancelHandler ? cancel() : hide();
}
