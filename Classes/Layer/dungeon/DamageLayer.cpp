/*
 * Shows damage, healing and miss labels one after another with a short gap between their starts.
 * showDamage puts a label in the queue, and showDamageSeq animates the front one and calls itself
 * until the queue is empty. The label's tag carries its kind from the first method to the second.
 * Each label removes itself when its animation ends.
 */
#include "Layer/dungeon/DamageLayer.h"

#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;
using enum DAMAGE_TYPE;

namespace {

constexpr float kSecondsApart = 0.15f;
constexpr float kCriticalScale = 1.3f;
constexpr int kFightGuide = 1000023;

Color colourOf(DAMAGE_TYPE kind) {
    switch (kind) {
        case MonsterCritical: return {255, 207, 0};
        case MonsterElement:
        case HeroElement: return {211, 132, 237};
        case HpGain: return colors::kGreen;
        case MpGain: return {126, 212, 255};
        case HeroHit:
        case Effect: return colors::kRed;
        default: return colors::kWhite;
    }
}

std::string textOf(DAMAGE_TYPE kind, int value) {
    // A miss ignores the value and shows a word.
    if (kind != Miss) return std::to_string(value);
    return GameController::getIsInspection() ? "闪避" : "Miss";
}

Action rise() { return act::sequence({act::moveTo(0.6f, {0, 100}), act::delay(0.2f), act::removeSelf()}); }

// Three ever lower hops to the right, with a target in this layer's space, so a mirrored layer
// sends them left. The mirror factor cancels the layer's own: -1 * -1 gives readable digits.
Action bounce(float scale, float mirror) {
    return act::spawn({act::scaleTo(0.1f, mirror * scale, scale),
                       act::sequence({act::jumpTo(0.4f, {70, 0}, 50, 1), act::jumpTo(0.15f, {80, 0}, 20, 1),
                                      act::jumpTo(0.1f, {81, 0}, 10, 1), act::delay(0.1f), act::removeSelf()})});
}

}  // namespace

DamageLayer* DamageLayer::create() { return makeWithInit<DamageLayer>(); }

bool DamageLayer::init() {
    schedule("selUpdate", 0, [this](float) { selUpdate(); });
    return true;
}

void DamageLayer::showDamage(DAMAGE_TYPE kind, int value) {
    Label* number = numberLabel(textOf(kind, value), 0, colourOf(kind));
    number->setTag(static_cast<int>(kind));
    queue_.emplace_back(number);
    // A size of 1 means that no chain is running, so this call starts one. Otherwise the running
    // chain gets to the label in its turn.
    if (queue_.size() == 1) showDamageSeq();
}

void DamageLayer::showDamageSeq() {
    if (queue_.empty()) return;
    Node* number = queue_.front();
    addChild(number);

    const auto kind = static_cast<DAMAGE_TYPE>(number->getTag());
    if (kind == MonsterCritical) {
        number->runAction(bounce(kCriticalScale, getScaleX()));
    } else if (kind == Effect || kind == HpGain || kind == MpGain) {
        // This branch has no scaling action, so the full size is set directly.
        number->setScale(1);
        number->runAction(rise());
    } else {
        number->runAction(bounce(1, getScaleX()));
        // The guide waits half a second. Further hits can come in that time, so trigerGuide asks
        // again whether it is finished.
        if (!DataController::getIsFinishGuide(kFightGuide))
            scheduleOnce("trigerGuide", 0.5f, [this](float) { trigerGuide(); });
    }

    // The front stays queued for the whole gap, which keeps showDamage from starting a second
    // chain. Three labels queued together start at 0, 0.15 and 0.3 seconds. Stopping this layer's
    // actions would leave the front in place, and no later label would start.
    runAction(act::after(kSecondsApart, [this] {
        queue_.pop_front();
        showDamageSeq();
    }));
}

void DamageLayer::selUpdate() {
    // Follows the layer when its role turns while labels are in the air.
    for (Node* number : getChildren()) number->setScaleX(getScaleX());
}

void DamageLayer::trigerGuide() {
    if (DataController::getIsFinishGuide(kFightGuide)) return;
    const Hero* hero = GameLogic::getInstance()->getHero();
    // Points at the middle of the window when there is no hero.
    const Vec2 point = hero ? worldPositionOf(hero) : windowCentre();
    screens().showGuide(kFightGuide, point + Vec2(0, 40));
}
