/*
 * Draws the sky behind the town and the sun or moon above the ring. The stage of the weather
 * selects a row of a table, which names the animations and the building over which the body hangs.
 * changeSky builds three layers anew when another building comes to the front, checkSky blends
 * them by the ring's rotation, and changeSkyOfWeather moves the existing layers on to a new stage.
 * checkSky uses the layers unchecked, so changeSky must have run before it.
 */
#include <algorithm>
#include <optional>

#include "Layer/town/RingRules.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/SharedApi.h"
#include "map/view/WeatherSystemManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// How the sky looks in one part of the day.
struct Period {
    const char* loop;
    // Leads into this period's loop from the one before: the first row's transform6 comes from the
    // sixth.
    const char* transition;
    const char* body;
    /// The building over which the body hangs.
    std::optional<TOWNS_BUILDING> building;
    /// The body that was up before.
    const char* formerBody;
};

constexpr Period kPeriods[] = {
    {"idle1", "transform6", "sun", TOWNS_BUILDING::Gate, "moon"},
    {"idle2", "transform1", "sun", TOWNS_BUILDING::Crack, "sun"},
    {"idle3", "transform2", "sun", TOWNS_BUILDING::Mission, "sun"},
    {"idle4", "transform3", "sun", TOWNS_BUILDING::Warehouse, "sun"},
    {"idle5", "transform4", "moon", TOWNS_BUILDING::Smithy, "sun"},
    {"idle6", "transform5", "moon", TOWNS_BUILDING::Shop, "moon"},
};
constexpr Period kUnknownPeriod{"idle1", "transform6", "moon", std::nullopt, "moon"};

const Period& currentPeriod() {
    // Stages count from 1, so stage 3 is the row at index 2. Any other number gives the period
    // without a building, in which no body is raised.
    const int stage = WeatherSystemManager::getInstance()->weatherStage;
    return stage >= 1 && stage <= std::ssize(kPeriods) ? kPeriods[stage - 1] : kUnknownPeriod;
}

Skeleton* makeSkyLayer(const Period& period) {
    constexpr float kDrawnHeight = 1136;
    const bool hasNotch = topInset() > 10;
    Skeleton* sky = loopingSkeleton("weather_sky", period.loop);
    // With a notch the sky is stretched further and lowered by 100: a height of 1420 gives 1.25
    // times 1.4, so 1.75.
    if (hasNotch || !SharedApi::IsIPad()) sky->setScaleY(windowSize().height / kDrawnHeight * (hasNotch ? 1.4f : 1));
    sky->setPosition(windowCentre() - Vec2{0, hasNotch ? 100 : 0});
    // Puts the animation's first pose in place before anything is drawn.
    sky->update(0);
    return sky;
}

void raise(Skeleton* body, const Period& period) {
    // Also cancels the delayed hiding from changeSkyOfWeather, which would otherwise make a body
    // vanish just after it was raised.
    body->stopAllActions();
    body->setAnimation(0, fmt::format("{}_begin", period.body), false);
    body->addAnimation(0, fmt::format("{}_idle", period.body), true);
    body->update(0);
    body->setVisible(true);
}

}  // namespace

void TownsRootLayer::changeSky(TOWNS_BUILDING building) {
    const int index = static_cast<int>(building);
    // The front layer's tag holds the building for which the sky was made, so a swing back to the
    // same one keeps it.
    if (isOverlay_ || (skyLayers_.front() && skyLayers_.front()->getTag() == index)) return;

    const Period& period = currentPeriod();
    // Runs from the last layer to the first, so that the first is added last and lies on top.
    for (auto layer = skyLayers_.rbegin(); layer != skyLayers_.rend(); ++layer) {
        discard(*layer);
        addChild(*layer = makeSkyLayer(period));
    }
    skyLayers_.front()->setTag(index);

    for (int spot = 0; spot < kBuildingCount; ++spot) {
        Skeleton*& body = celestialBodies_[spot];
        // The bodies are made once and belong to the ring, each turned to its building's place, so
        // they travel with it.
        if (!body) body = place(ring_, Skeleton::create("weather_sun_moon"), {});
        body->setRotation(static_cast<float>(ring::kStep * spot));
        body->setVisible(false);
    }
    if (period.building == building) raise(celestialBodies_[index], period);
}

void TownsRootLayer::selInitSky() {
    schedule("checkSky", 0, [this] { checkSky(); });
}

void TownsRootLayer::checkSky() {
    const float rotation = ring_->getRotation();
    const float resting = ring::restingAngle(currentBuilding_, rotation);
    // Counted in steps between buildings: at half a step the top layer's opacity is 127, and from
    // a full step on it is 0.
    const float away = ring::getDistance(resting, rotation) / ring::kStep;
    const auto [top, middle, bottom] = skyLayers_;
    top->setOpacity(static_cast<int>(std::clamp(255 * (1 - away), 0.0f, 255.0f)));
    // Just one of the two lower layers is opaque, depending on the side to which the ring is
    // turned.
    middle->setOpacity(rotation < resting ? 0 : 255);
    bottom->setOpacity(rotation < resting ? 255 : 0);
}

// Reads the stage again, so the new one must be set before this is called. Each layer plays the
// transition once and then stays in the new loop.
void TownsRootLayer::changeSkyOfWeather() {
    if (isOverlay_) return;
    const Period& period = currentPeriod();
    for (Skeleton* layer : skyLayers_) {
        layer->setAnimation(0, period.transition, false);
        layer->addAnimation(0, period.loop, true);
    }

    if (period.building == currentBuilding_) return raise(celestialBodies_[static_cast<int>(currentBuilding_)], period);
    for (Skeleton* body : celestialBodies_) {
        // The front building is not the one for this period, so whatever body is up sets and is
        // hidden a second later.
        if (!body->isVisible()) continue;
        body->setAnimation(0, fmt::format("{}_end", period.formerBody), false);
        body->runAction(act::sequence({act::delay(1), act::hide()}));
    }
}
