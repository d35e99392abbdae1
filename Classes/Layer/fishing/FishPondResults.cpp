#include "Layer/common/TipsLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/fishing/FishTipsLayer.h"
#include "data/GoodsData.h"
#include "data/Struct_OrvaneReward.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/CurrentHero.h"
#include "map/model/MapManager.h"
#include "map/objects/NPCNode.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// A pond of the dungeon gives this many fish before it must be refreshed.
constexpr int kCatchesPerPond = 5;
constexpr int kPondSpentText = 700039, kFishLostText = 700033, kLineBrokenText = 700034;
constexpr int kRewardSound = 148;
constexpr float kBackToNoneSeconds = 0.1f;

FishManager& fishing() { return *FishManager::getInstance(); }

TileData* pondCell(const NPCNode* npc) {
    return npc ? MapManager::getInstance()->getTileDataAtCoord(npc->getVec()) : nullptr;
}

}  // namespace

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
    if (!npc || !cell || cell->fishingNumber < kCatchesPerPond) return true;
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
    fishing().updateFishTypeAndChangeView(FishManager::FISH_NONE);
    TipsLayer::tell(localText(type == FishManager::FISH_SLIP ? kFishLostText : kLineBrokenText));
    if (Hero* hero = currentHero(); hero && inDungeon()) hero->tolmHeroFishIdle();
}

void FishPondLayer::onVictory() {
    if (TileData* cell = inDungeon() ? pondCell(pondNpc()) : nullptr) {
        if (cell->fishingNumber++ >= kCatchesPerPond - 1) events::post(kFishPondLookEvent);
    }
    setHeroFishAnimation(FishManager::FISH_VICTORY);
    rechargeData();
    rechargeTopPanel();
    showReward();
    runAction(act::after(kBackToNoneSeconds, [] { fishing().updateFishTypeAndChangeView(FishManager::FISH_NONE); }));
}

void FishPondLayer::showReward() {
    const FishManager& fish = fishing();
    if (fish.awardType == FishManager::kAwardFloorEvent) return;
    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    if (fish.awardType == FishManager::kAwardGoods) {
        for (const int goodsId : fish.awardGoods) {
            GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true);
            if (!goods) continue;
            goods->setHaveNum(fish.awardGoodsNum);
            if (!inDungeon()) goods->gild();
            reward->goods.emplace_back(goods);
        }
    } else {
        reward->_goldNum = fish.awardGold;
    }
    OwedGoods::getInstance()->grantBundle(reward);
    SoundController::PlaySoundWithType(kRewardSound);
}

void FishPondLayer::onPondLook() {
    NPCNode* npc = inDungeon() ? pondNpc() : nullptr;
    const TileData* cell = pondCell(npc);
    if (!cell) return;
    cell->fishingNumber < kCatchesPerPond ? npc->beginFishPondAnim() : npc->stopFishPondAnim();
}

void FishPondLayer::closeAfterEvent(bool withCancelHandler) {
    if (!inDungeon()) return;
    withCancelHandler ? cancel() : hide();
}
