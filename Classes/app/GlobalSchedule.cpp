/*
 * Runs one repeating timer outside the scenes and hands its seconds to the play time count, the
 * town and the weather. Play time gathers in `unflushedSeconds_` and is stored about once a
 * minute, and only while the game controller's `isAntiAddiction` is set.
 */
#include "app/GlobalSchedule.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/TownView.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr float kFlushSeconds = 60;
/// An earlier day stamp means that none has been stored.
constexpr long long kEarliestStamp = 1400000000;

}  // namespace

GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

void GlobalSchedule::start(float interval, float delay) {
    if (!m_pSchedule) m_pSchedule = new GlobalSchedule(interval, delay);
}

void GlobalSchedule::stop() {
    // The pointer is cleared before the release, so a later `start` makes a new schedule.
    if (m_pSchedule) std::exchange(m_pSchedule, nullptr)->release();
}

GlobalSchedule::GlobalSchedule(float interval, float delay) : timers_(this) {
    timers_.add("globalUpdate", {interval, Timing::kForever, delay}, [this](float seconds) { globalUpdate(seconds); });
}

void GlobalSchedule::globalUpdate(float seconds) {
    // Runs before this tick's seconds are added: with ticks of one second, the 61st stores 60
    // seconds and then begins the next count at 1.
    antiAddictionUpdateTime(seconds);
    townView().updateTime(seconds);
    WeatherSystemManager::getInstance()->updateTime(seconds);
    unflushedSeconds_ += seconds;
}

void GlobalSchedule::antiAddictionUpdateTime(float seconds) {
    if (!GameController::getInstance()->isAntiAddiction) return;
    elapsedSeconds_ += seconds;
    if (elapsedSeconds_ >= 1 && unflushedSeconds_ >= kFlushSeconds) uupdateAntiAddiction();
}

void GlobalSchedule::uupdateAntiAddiction() {
    GameController* game = GameController::getInstance();
    if (!game->isAntiAddiction) return;

    const long long now = clock::nowSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    // Without a stored stamp the default of 0 would be compared with today; stamping first
    // compares now with itself.
    if (DataController::getAntiAddictionTime() <= kEarliestStamp) DataController::setAntiAddictionTime(now);
    if (GameController::judgeCrossDays(DataController::getAntiAddictionTime(), now)) {
        DataController::setAntiAddictionTime(now);
        game->playGameTime = 0;
    } else {
        game->playGameTime += static_cast<int>(unflushedSeconds_);
    }
    DataController::setPlayGameTime(game->playGameTime);
    unflushedSeconds_ = 0;
}
