/*
 * Opens and closes what lies over the floor: haze, battle panel, found goods, monster box, revive
 * screen, item targeting and the checkpoint banner. Most overlays follow one pattern: the previous
 * one is discarded, a new one is created, and it is added only if creation succeeded. The members
 * for those that may remove themselves are weak, so they must be tested before use. Item skills
 * either settle at once or open a targeting layer, and report through the same callback.
 */
#include "Layer/dungeon/BattleLayer.h"
#include "Layer/dungeon/GameHazeLayer.h"
#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/GameReviveLayer.h"
#include "Layer/dungeon/GetGoodsLayer.h"
#include "Layer/dungeon/ItemSkillUsageLayer.h"
#include "Layer/dungeon/MonsterBoxLayer.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCheckpointText = 700151;
constexpr int kCheckpointSound = 109;
constexpr int kCheckpointGuide = 1000011;
constexpr int kFirstCheckpointFloor = kMerchantFloorBase + 2;

// Hero and war pet are sent to the same cell; the pet is optional. False means that there was no
// reachable cell or no hero, and then nobody has moved.
bool moveHeroAtRandom() {
    const Vec2 cell = MapManager::getInstance()->getRandomReachableCoordinate();
    const GameLogic* run = GameLogic::getInstance();
    if (cell == MapManager::kNoCoord || !run->getHero()) return false;
    run->getHero()->handleSkillEffect(cell, ItemSkillUsageType::RandomMove);
    if (Pet* pet = run->getWarPet()) pet->handleSkillEffect(cell, ItemSkillUsageType::RandomMove);
    return true;
}

void announceCheckpoint() {
    SoundController::PlaySoundWithType(kCheckpointSound);
    // The sound plays at each checkpoint, but the guide is for the first such floor alone, and
    // only until it has been finished.
    if (GameController::getInstance()->getCurrentFloor() != kFirstCheckpointFloor) return;
    if (DataController::getIsFinishGuide(kCheckpointGuide)) return;
    screens().showGuide(kCheckpointGuide, {});
}

}  // namespace

void GameLayer::showHazeLayer() {
    hideHazeLayer();
    hazeLayer_ = place(this, GameHazeLayer::create(), {}, kHazeZ);
}

void GameLayer::hideHazeLayer() { discard(hazeLayer_); }

void GameLayer::showBattleLayerWithMonster(MonsterBase* monster) {
    // Runs even if no new panel can be created, so a failed call still leaves the old one closed.
    dismissBattleLayer();
    battleLayer_ = BattleLayer::createWithMonster(monster);
    if (battleLayer_) addChild(battleLayer_, kPanelZ);
}

void GameLayer::dismissBattleLayer() { discard(battleLayer_); }

void GameLayer::showGoodsLayerWithGoods(GoodsData* goods, bool flag) {
    dismissGoodsLayer();
    goodsLayer_ = GetGoodsLayer::createWithGoods(goods, flag);
    if (goodsLayer_) addChild(goodsLayer_, kPanelZ);
}

void GameLayer::hideAnimGoodsLayer() {
    // Lets the layer play its way out instead of removing it at once as dismissGoodsLayer does;
    // the reference may stay set meanwhile.
    if (goodsLayer_) goodsLayer_->hideAnim(0);
}

void GameLayer::dismissGoodsLayer() { discard(goodsLayer_); }

void GameLayer::showMonsterBoxLayerWithMonster(MonsterBase* monster) {
    dismissMonsterBoxLayer();
    monsterBox_ = MonsterBoxLayer::createWithMonster(monster);
    if (!monsterBox_) return;
    addChild(monsterBox_, kPanelZ);
    // The Back key takes the same route as any other dismissal.
    BaseLayer::closeOnBack(monsterBox_, [this] { dismissMonsterBoxLayer(); });
}

void GameLayer::dismissMonsterBoxLayer() { discard(monsterBox_); }

void GameLayer::showReviveLayer(MonsterBase* killer) {
    if (auto* screen = GameReviveLayer::create(killer)) addChild(screen, kCoverZ);
}

void GameLayer::startItemSkillUsage(ItemSkillUsageType type, std::function<void(bool)> done) {
    // An empty std::function would throw when called, so a caller that wants no answer gets one
    // that does nothing.
    if (!done) done = [](bool) {};
    switch (type) {
        // These three need no target: they act, and done hears the result before this method
        // returns.
        case ItemSkillUsageType::LocateTreasure: return done(MapManager::getInstance()->locateTreasure());
        case ItemSkillUsageType::DisarmTrap: return done(MapManager::getInstance()->disarmTrap());
        case ItemSkillUsageType::RandomMove: return done(moveHeroAtRandom());
        default: break;
    }
    discard(targetingLayer_);
    ItemSkillUsageLayer* targeting = ItemSkillUsageLayer::create(type);
    targetingLayer_ = targeting;
    addChild(targeting, kCoverZ);
    // The handler goes in before the start, so it is in place for whatever the targeting reports.
    targeting->setItemSkillUsageHandler(std::move(done));
    targeting->startItemSkillUsage(type);
}

void GameLayer::showCheckPoint() {
    // It drops in where the unlock popups do, so it takes its turn among them.
    const auto start = [](ShowAchieveView& banner) {
        const bool lettered = GameController::getIsInspection();
        Skeleton* effect = passingEffect("fx_checkpoint", lettered ? "achievement" : "checkpoint", 1,
                                         [weak = WeakRef<ShowAchieveView>(&banner)] {
                                             // The banner is held weakly because it can be gone
                                             // before the effect ends. It is marked finished
                                             // before it is removed, while it is sure to be still
                                             // there.
                                             if (ShowAchieveView* shown = weak.get()) {
                                                 shown->finished = true;
                                                 shown->removeFromParent();
                                             }
                                         });
        // The text is added only to the lettered variant, and only if the skeleton has that slot.
        if (Node* slot = lettered ? effect->getSlotNode("text_achievement") : nullptr)
            slot->addChild(textLabel(localText(kCheckpointText), 0.8f, {235, 201, 110}));
        // The animation sets the moment: sound and guide wait for its "guide" event.
        effect->setEventListener([](const SkeletonEvent& event) {
            if (event.name == "guide") announceCheckpoint();
        });
        effect->setTag(AchievementManager::popupTag);
        place(&banner, effect, windowCentre() + Vec2{0, 300});
    };
    AchievementManager::getInstance()->queueBanner(ShowAchieveView::createOn(this, kCameraZ, start));
}
