/*
 * Takes snapshots of where the game is and compares each with the one before, both to time how
 * long nothing has changed and to count what happened in between. `Monkey` calls `resume` when
 * play starts and `look` as it goes along. What comes and goes between two looks is not noticed.
 */
#include "tests/support/driver/Itinerary.h"

#include <fmt/core.h>

#include "Layer/dungeon/GameLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

Itinerary::Whereabouts Itinerary::locate() {
    Whereabouts here;
    if (Hero* hero = GameLayer::getInstance() ? GameLogic::getInstance()->getHero() : nullptr) {
        here.floor = GameController::getInstance()->currentFloor;
        here.cell = hero->getVec();
        here.fighting = hero->judgeInBattle();
        // Health is taken only during a fight, so a blow there breaks a standstill though the cell
        // stays the same, while healing outside a fight does not.
        if (here.fighting) here.healthInFight = HeroManager::getInstance()->nowHp;
    } else if (const TownsRootLayer* town = TownsRootLayer::shareTownsRootLayer()) {
        here.building = static_cast<int>(town->getCurrentBuilding());
        here.turning = !town->isAtRest();
    }
    return here;
}

// The standstill summed so far is kept; only the gap since the last look is dropped.
void Itinerary::resume() { lastLook_ = clock::nowMilliseconds(); }

void Itinerary::look() {
    const Whereabouts now = locate();
    const std::int64_t time = clock::nowMilliseconds();
    const bool changed = now != last_ || runningScene() != scene_.get();
    millisecondsAtStandstill_ = changed ? 0 : millisecondsAtStandstill_ + (time - lastLook_);
    lastLook_ = time;
    // Needs the old `last_`, so it runs before the new snapshot is stored.
    countMoves(now);
    countScreens();
    last_ = now;
    scene_ = runningScene();
}

float Itinerary::secondsAtStandstill() const {
    return static_cast<float>(millisecondsAtStandstill_ + (clock::nowMilliseconds() - lastLook_)) / 1000.0f;
}

void Itinerary::countMoves(const Whereabouts& now) {
    if (now.building >= 0 && now.building != last_.building) ++counts_[fmt::format("building {}", now.building)];
    if (now.fighting && !last_.fighting) ++counts_["fight"];
    // Floor 0 stands for no run: going from 0 to 1 counts a run, from 1 to 2 counts stairs, and
    // from 2 to 0 counts nothing.
    if (now.floor == 0 || now.floor == last_.floor) return;

    const int mode = GameController::getInstance()->getChooseTolmMode();
    ++counts_[last_.floor == 0 ? fmt::format("run in mode {}", mode) : "stairs"];
    if (GameLogic::isBossFloor(now.floor)) ++counts_["boss floor"];
}

void Itinerary::countScreens() {
    std::set<std::string> shown;
    for (const Sight& sight : lookAt(runningScene())) {
        if (dynamic_cast<const BaseLayer*>(sight.node) || takesTouches(*sight.node))
            shown.insert(className(*sight.node));
    }
    for (const std::string& screen : shown) {
        // A screen that stays open is counted once, when its class appears; two of one class shown
        // together count as one.
        if (!screens_.contains(screen)) ++counts_["screen " + screen];
    }
    screens_ = std::move(shown);
}
