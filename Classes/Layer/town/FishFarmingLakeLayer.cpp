/*
 * Spawns short-lived fish and waves around the ring that the layer is added to. Two separate
 * cycles, one for fish and one for waves, each scatter their spawns over _cycleTime and then
 * schedule themselves again. The pond event restarts both at once, with the number of fish worked
 * out afresh from the attempts left. Each figure removes itself when its clip has ended.
 */
#include "Layer/town/FishFarmingLakeLayer.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/XqUtils.h"
#include "managers/fishing/FishManager.h"
#include "managers/run/CurrentHero.h"
#include "roles/TownView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFishCycleTag = 10, kWaveCycleTag = 11;
constexpr int kFirstWaves = 15, kLastWaves = 20;
constexpr float kFirstFishDelay = 0.1f, kStartDelay = 0.5f;
constexpr float kFishSpread = 30, kWaveSpread = 40;
constexpr int kZWithoutHero = 998;

/// The building that the ring is turned to now.
int buildingInFront(const Node* ring) {
    const bool onTown = ring && ring->getParent() && ring->getParent() == townView().screenNode();
    return onTown ? townView().buildingInFront() : 0;
}

/// A time of the i-th of n shares of a cycle.
float withinShare(int index, int count, float cycle) {
    return (static_cast<float>(index - 1) + random::unit()) * cycle / static_cast<float>(count);
}

}  // namespace

FishFarmingLakeLayer* FishFarmingLakeLayer::create() { return makeWithInit<FishFarmingLakeLayer>(); }

bool FishFarmingLakeLayer::init() {
    // The layer has no parent yet while init runs, and both calls need the ring, so they wait half
    // a second.
    runAction(act::after(kStartDelay, [this] {
        refresh();
        createWave();
    }));
    _pondListener = listen(kFishPondRefreshedEvent, [this] {
        refresh();
        createWave();
    });
    return true;
}

int FishFarmingLakeLayer::fishForAttempts(int remaining) {
    // 14 or more attempts give 4 fish, 7 to 13 give 2, 1 to 6 give 1, and 0 or less none.
    if (remaining >= 14) return 4;
    if (remaining >= 7) return 2;
    return remaining >= 1 ? 1 : 0;
}

void FishFarmingLakeLayer::refresh() {
    FishManager* fishing = FishManager::getInstance();
    fishing->updateFishingNumber();
    _fishCount = fishForAttempts(fishing->fishingRemain);
    Node* ring = getParent();
    if (!ring && _fishCount > 0) return;
    // Read once per cycle, so fish that are still waiting keep this building even if the ring
    // turns meanwhile.
    const int building = buildingInFront(ring);
    for (int fish = 1; fish <= _fishCount; ++fish) {
        const float delay = fish == 1 ? kFirstFishDelay : withinShare(fish, _fishCount, _cycleTime);
        runAction(act::after(delay, [this, building] {
            const bool leaps = XqUtils::getRandomInt(1, 2) == 1;
            spawn(leaps ? "fish_jump1" : "fish_swim1", "fish_idle", building, false);
        }));
    }
    // Drops the cycle still pending before setting the next. Otherwise each pond event would add
    // another chain of refreshes, and the fish would multiply.
    stopActionByTag(kFishCycleTag);
    runAction(act::after(_cycleTime, [this] { refresh(); }), kFishCycleTag);
}

void FishFarmingLakeLayer::createWave() {
    Node* ring = getParent();
    // Without a ring no next cycle is set, and the waves start again with the next pond event.
    if (!ring) return;
    const int building = buildingInFront(ring);
    const int waves = XqUtils::getRandomInt(kFirstWaves, kLastWaves);
    for (int wave = 1; wave <= waves; ++wave)
        runAction(act::after(withinShare(wave, waves, _cycleTime),
                             [this, building] { spawn("wave1", "idle", building, true); }));
    stopActionByTag(kWaveCycleTag);
    runAction(act::after(_cycleTime, [this] { createWave(); }), kWaveCycleTag);
}

void FishFarmingLakeLayer::spawn(const char* stem, const char* clip, int building, bool wave) {
    Node* ring = getParent();
    if (!ring) return;
    Node* holder = Node::create();
    Skeleton* figure = Skeleton::create(stem);
    // The holder sits at the ring's origin and the figure this far out from it, between 100 and
    // 260, so turning the holder moves the figure along a circle.
    const float out = _minOffset + random::unit() * (_maxOffset - _minOffset);
    figure->setPosition({0, out});

    int zOrder = kZWithoutHero;
    if (const Hero* hero = currentHero()) {
        const int heroZ = hero->getZOrder();
        // Figures farther out than 150 go behind the hero, nearer ones in front. With the hero at
        // 500, a distance of 200 gives 300 and one of 120 gives 620.
        zOrder = out > _behindOffset ? static_cast<int>(static_cast<float>(heroZ) - out)
                                     : static_cast<int>(static_cast<float>(heroZ) + out);
    }
    ring->addChild(holder, zOrder);
    figure->setCompleteListener([figure, holder = WeakRef<Node>(holder)](const ClipEvent&) {
        // The short delay keeps the skeleton from being removed inside its own callback. The
        // holder is held weakly, as it may be gone by then.
        figure->runAction(act::sequence({act::delay(0.01f), act::call([figure, holder] {
                                             figure->removeFromParent();
                                             if (holder) holder->removeFromParent();
                                         })}));
    });
    const float spread = wave ? kWaveSpread : kFishSpread;
    const float jitter = random::unit() * spread - spread / 2;
    if (XqUtils::getRandomInt(1, 2) == 2) figure->setScaleX(-1);
    figure->setAnimation(0, clip, false);
    holder->addChild(figure);
    // Cancels the holder's jitter for a wave, which is moved along the circle but not tilted. For
    // building 2 and a jitter of 10 the holder turns by 130 and the wave stands at 120; a fish
    // keeps the full 130.
    if (wave) figure->setRotation(-jitter);
    holder->setRotation(static_cast<float>(_angleStep * building) + jitter);
}
