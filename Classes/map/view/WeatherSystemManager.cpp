/*
 * Counts the seconds of a day and derives the stage from them, 600 seconds a stage and 3600 a day.
 * The clock starts from the value DataController holds, and updateTime must be fed the elapsed
 * seconds to move it. A change of stage is posted as an event, saved, and shown in the sky unless
 * the player is in the bar.
 */
#include "map/view/WeatherSystemManager.h"

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/TownView.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

constexpr WEATHER_SYSTEM_STAGE kFirstStage = 1;
constexpr WEATHER_SYSTEM_STAGE kFirstNightStage = 5;
constexpr WEATHER_SYSTEM_STAGE kLastStage = 6;
constexpr float kStageSeconds = 600;
constexpr float kDaySeconds = kStageSeconds * kLastStage;
constexpr float kSaveInterval = 60;
constexpr float kTransformCheckInterval = 1;

}  // namespace

WeatherSystemManager* WeatherSystemManager::getInstance() {
    // The constructor is private, so the object is built by a lambda inside the class.
    return soleInstance<WeatherSystemManager>([](void* at) { new (at) WeatherSystemManager; });
}

void WeatherSystemManager::initData() {
    weatherStage = kFirstStage;
    sinceSave_ = 0;
    // The stage catches up on the next updateTime: a clock of 2500 gives 2500 / 600 = 4, plus 1,
    // stage 5.
    clock_ = DataController::getRaceCurrentHour();
}

void WeatherSystemManager::updateTime(float seconds) {
    sinceTransformCheck_ += seconds;
    sinceSave_ += seconds;
    clock_ += seconds;

    const WEATHER_SYSTEM_STAGE stage = static_cast<int>(clock_ / kStageSeconds) + 1;
    // At exactly 3600 the result is 7, which is passed over until the clock wraps below.
    if (stage <= kLastStage && stage != weatherStage) enterStage(stage);
    if (clock_ > kDaySeconds) {
        // Zeroed first, because enterStage saves the clock.
        clock_ = sinceSave_ = 0;
        enterStage(kFirstStage);
    }
    if (sinceSave_ > kSaveInterval) {
        sinceSave_ = 0;
        saveWeatherTime();
    }
    if (sinceTransformCheck_ > kTransformCheckInterval) {
        sinceTransformCheck_ = 0;
        if (Hero* hero = GameLogic::getInstance()->getHero()) hero->checkHeroTransform();
    }
}

void WeatherSystemManager::enterStage(WEATHER_SYSTEM_STAGE stage) {
    setWeatherStage(stage);
    saveWeatherTime();
    if (!MammoxBarManager::getInstance()->isInBar) townView().changeSky();
}

void WeatherSystemManager::setWeatherStage(WEATHER_SYSTEM_STAGE stage) {
    weatherStage = stage;
    events::post(kWeatherChangeEvent);
}

bool WeatherSystemManager::isNight() const { return weatherStage >= kFirstNightStage && weatherStage <= kLastStage; }

void WeatherSystemManager::saveWeatherTime() { DataController::setRaceCurrentHour(clock_); }
