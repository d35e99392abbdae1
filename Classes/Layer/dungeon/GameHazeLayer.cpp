/*
 * Draws the darkness around the hero as a skeleton that loops a steady clip and now and then plays
 * a flash. Each flash plans the next through a delayed action on the skeleton, so the chain keeps
 * itself going. A second, tighter shadow can be laid over it and taken away again.
 */
#include "Layer/dungeon/GameHazeLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "foundation/DesignSize.h"
#include "foundation/SharedApi.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kSteady[] = "fx-shadow1";
constexpr char kFlash[] = "fx-shadow2";

void lighten(Skeleton* shadow) {
    shadow->stopAllActions();
    shadow->runAction(
        act::sequence({act::fadeTo(0.01f, 255), act::fadeTo(0.1f, 100), act::delay(1), act::fadeTo(2, 255)}));
}

}  // namespace

GameHazeLayer* GameHazeLayer::create() {
    auto* layer = make<GameHazeLayer>();
    layer->initHeroLight();
    return layer;
}

Skeleton* GameHazeLayer::addShadow() {
    return place(this, Skeleton::create("fx-shadow.json", "fx_shadow.atlas"), windowCentre());
}

void GameHazeLayer::initHeroLight() {
    haze_ = addShadow();
    if (!SharedApi::IsIPad()) haze_->setScaleY(windowSize().height / kDesignHeight);
    runShadowNormal();
}

void GameHazeLayer::runShadowNormal() {
    haze_->setAnimation(0, kSteady, true);
    planFlash();
}

void GameHazeLayer::planFlash() {
    // If unit() gives 0.5, the wait is 5 + 10 * 0.5 = 10 seconds.
    haze_->runAction(act::after(5 + 10 * random::unit(), [this] { runShadow(); }));
}

void GameHazeLayer::runShadow() {
    if (haze_->hasAnimation(kFlash)) {
        const float seconds = haze_->setAnimation(0, kFlash, false);
        if (random::next() % 101 < 50) haze_->setScaleX(-std::abs(haze_->getScaleX()));
        haze_->runAction(act::after(seconds, [this] {
            haze_->setScaleX(std::abs(haze_->getScaleX()));
            haze_->setAnimation(0, kSteady, true);
        }));
    }
    planFlash();
}

void GameHazeLayer::runISeeDeadPeople() {
    // Lightening comes first because it stops all actions, the waiting flash included. runShadow
    // then starts one new chain; in the other order its plan would be stopped as well.
    lighten(haze_);
    runShadow();
    if (reducedView_) lighten(reducedView_);
}

void GameHazeLayer::showViewReduce() {
    if (reducedView_) return;
    reducedView_ = addShadow();
    if (const float seconds = reducedView_->setAnimation(0, "a_trigger", false); seconds > 0)
        reducedView_->addAnimation(0, "a_idle", true, seconds);
}

void GameHazeLayer::removeViewReduce() {
    if (!reducedView_) return;
    reducedView_->setAnimation(0, "a_end", false);
    // The skeleton is discarded a scheduled step after its clip ends, so it is not destroyed
    // inside its own listener call.
    reducedView_->setCompleteListener(
        [this](const ClipEvent&) { scheduleOnce(0.01f, [this](float) { discard(reducedView_); }); });
}
