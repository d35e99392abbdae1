/*
 * Turns touches on an on-screen joystick into steps of the hero, in joystick mode and also when
 * confusion puts a click player on a joystick. aim makes a direction of the touch position, and
 * steer hands it to the interface and notices when the confusion has ended. operationType is the
 * mode in force, configuredOperationType the one to go back to, and confusedMode remembers that
 * the controls were switched for confusion. Private steps such as aim and triggerRockerNew use
 * rocker unchecked, so their callers test it first.
 */
#include <algorithm>
#include <cmath>

#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "Layer/dungeon/Rocker.h"
#include "managers/run/CurrentHero.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

bool isHeroConfused() { return currentHero() && currentHero()->judgeConfuse(); }

/// Keeps the joystick clear of the bars and of the window's sides.
Vec2 rockerCentreFor(Vec2 pos) {
    const Size window = windowSize();
    // A touch at x 75.6 is cut to 75 and then raised to 140. std::clamp needs its low bound not to
    // exceed the high one, so the window must be at least 280 wide and 540 high.
    return {std::clamp(std::trunc(pos.x), 140.0f, window.width - 140),
            std::clamp(std::trunc(pos.y), 240.0f, window.height - 300)};
}

}  // namespace

void GameUiLayer::initHandleUi() {
    if (operationType != OperationType::Rocker) {
        discard(rocker);
        if (operationType == OperationType::ConfusedClick) initRockerNew();
    } else if (confusedMode && !isHeroConfused()) {
        rebuildRockerInPlace();
    } else {
        initRockerNew();
    }
}

void GameUiLayer::initRockerNew() {
    if (!rocker) rocker = place(this, hidden(Rocker::create(isHeroConfused())), {});
}

void GameUiLayer::rebuildRockerInPlace() {
    // The position is copied before the discard, since the replacement starts hidden at the
    // origin. initRockerNew builds only when rocker is null, so this order counts on discard
    // clearing the pointer.
    const std::optional<Vec2> centre = rocker ? std::optional(rocker->getPosition()) : std::nullopt;
    discard(rocker);
    initRockerNew();
    if (centre) releaseRocker(*centre);
}

void GameUiLayer::enterConfuse() {
    confusedMode = true;
    if (configuredOperationType == OperationType::Rocker) {
        rebuildRockerInPlace();
    } else if (configuredOperationType == OperationType::Click) {
        // The mode is set before initHandleUi, which chooses by it and gives ConfusedClick a newly
        // built rocker.
        operationType = OperationType::ConfusedClick;
        clearClickVec();
        initHandleUi();
        startClickConfuse();
        rocker->setVisible(true);
    }
}

void GameUiLayer::showRocker() {
    if (!inputEnabled || !rocker) return;
    rocker->setVisible(true);
    if (operationType != OperationType::Rocker) return;
    rocker->stopAllActions();
    refreshRockerNewStatus();
}

bool GameUiLayer::handleRockerNew(Vec2 pos, bool doMove) {
    if (!rocker) return false;
    rocker->resetArrowScales();
    const Direction direction = aim(pos, true);
    if (rocker->reaches(pos)) cancelLongTouchMonster();
    refreshRockerNewStatus();
    return doMove && steer(direction);
}

bool GameUiLayer::handleClickConfuse(Vec2 pos, bool doMove) {
    if (!rocker) return false;
    const Direction direction = aim(pos, false);
    return doMove && steer(direction);
}

Direction GameUiLayer::aim(Vec2 pos, bool animated) {
    if (!rocker->reaches(pos)) {
        stopMoving();
        rocker->releaseArrow();
        return Direction::None;
    }
    const Direction direction = Rocker::directionOf(rocker->convertToNodeSpace(pos));
    if (direction != Direction::None) rocker->activate(direction, animated);
    return direction;
}

bool GameUiLayer::steer(Direction direction) {
    if (direction == Direction::None) return false;
    if (!uiInterface) {
        timeSinceStep = 0;
        return false;
    }
    // Kept in a copy because operationType may be overwritten below, while the last test still
    // needs the mode in which the step was made.
    const OperationType mode = operationType;
    if (uiInterface->uiOperationMove(direction, mode) == MoveResult::Nothing) return false;
    timeSinceStep = 0;
    if (confusedMode && !isHeroConfused()) {
        operationType = configuredOperationType;
        initHandleUi();
        // Cleared only after initHandleUi, which reads the flag to tell that the rocker must be
        // rebuilt. Cleared earlier, a joystick player would keep the one made for confusion.
        confusedMode = false;
        if (mode == OperationType::ConfusedClick) stopMoving();
    }
    return true;
}

void GameUiLayer::releaseRocker(Vec2 pos) {
    if (!rocker) return;
    if (inputEnabled && !(currentHero() && currentHero()->judgeTriggerRocker())) {
        if (operationType == OperationType::Rocker) {
            triggerRockerNew(pos);
        } else {
            rocker->setVisible(true);
            cancelLongTouchMonster();
        }
    }
    rocker->releaseArrow();
}

void GameUiLayer::triggerRockerNew(Vec2 pos) {
    rocker->resetArrowScales();
    // A visible rocker that reaches the touch stays where it is; otherwise it moves to the touch,
    // within the clamped area.
    if (!rocker->isVisible() || !rocker->reaches(pos)) {
        startClickRocker(rockerCentreFor(pos));
        rocker->setVisible(true);
    }
    cancelLongTouchMonster();
}

void GameUiLayer::startClickRocker(Vec2 centre) {
    rocker->setPosition(centre);
    rocker->spread();
    refreshRockerNewStatus();
}

void GameUiLayer::startClickConfuse() {
    // For a hero at (500, 900) on the map the point converted is (500, 700). Without a map or a
    // hero the rocker keeps its position.
    if (const MapLayer* map = dungeon::mapLayer(); map && currentHero())
        rocker->setPosition(map->convertToWorldSpace(currentHero()->getPosition() - Vec2{0, 200}));
    rocker->spread();
    refreshClickConfuseStatus();
}

void GameUiLayer::refreshRockerNewStatus() { rocker->refreshFade(true); }

void GameUiLayer::refreshClickConfuseStatus() { rocker->refreshFade(false); }
