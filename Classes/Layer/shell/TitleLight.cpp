/*
 * Grows and shrinks the two sprites of the title's light with the same actions. growAt starts a
 * touch and sets the scale and duration, from which selScaleToSmall later works out how long the
 * shrinking takes.
 */
#include "Layer/shell/TitleLight.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {
constexpr float kGrowSeconds = 3;
/// The share of the light, around its centre, in which a new touch takes it up where it is.
constexpr float kCore = 0.64f;
}  // namespace

TitleLight::TitleLight(Sprite* mask, Sprite* glow)
    : lightMask(mask), lightGlow(glow), growDuration(kGrowSeconds), growScale(fullScale()) {}

void TitleLight::growAt(Vec2 point) {
    growScale = fullScale();
    growDuration = kGrowSeconds;
    // A touch in the core grows on from the present place, size and angle; one outside restarts
    // both sprites at the finger with one shared random angle.
    if (!coreContains(point)) {
        const auto angle = static_cast<float>(random::between(1, 360));
        for (Sprite* part : {lightGlow, lightMask}) {
            part->setPosition(point);
            part->setScale(0.5f);
            part->setRotation(angle);
        }
    }
    run(act::scaleTo(growDuration, growScale));
}

void TitleLight::selScaleToSmall() {
    // Shrinking is timed at half the growing rate: with growScale 6 over 3 seconds the rate is 1,
    // so a light at scale 4 takes 4 seconds and one at 6 is held to 4.8.
    const float rate = growScale / growDuration * 0.5f;
    run(act::easeExponentialOut(act::scaleTo(std::clamp(lightMask->getScale() / rate, 1.3f, 4.8f), 0)));
}

float TitleLight::fullScale() const {
    // The floor of 1 keeps a mask without area from dividing by zero.
    const double maskArea = std::max(1.0f, widthOf(lightMask) * heightOf(lightMask));
    return static_cast<float>(2.5 * windowSize().width * windowSize().height / maskArea);
}

bool TitleLight::coreContains(Vec2 point) const {
    const Size core = lightMask->getBoundingBox().size * kCore;
    return Rect(lightMask->getPosition() - core.centre(), core).contains(point);
}

void TitleLight::run(const Action& action) {
    for (Sprite* part : {lightMask, lightGlow}) {
        part->stopAllActions();
        part->runAction(action);
    }
}
