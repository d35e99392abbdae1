/*
 * Sorts touches into steering, taps and long touches on monsters, and paces the hero's steps. The
 * touch handlers record where the finger is and aim the controls, while trigger() adds up time
 * each frame and asks the handler of the mode in force for a step once stepInterval() has passed.
 * Both sides share touchHeld and the two clocks, timeSinceStep and stepAccumulator. A closed layer
 * takes no new touches, moves or steps, but endHandle() still runs so that a lifted finger leaves
 * no state behind.
 */
#include "Layer/dungeon/GameUiLayer.h"

#include <algorithm>
#include <cmath>

#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/Rocker.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/objects/EventObject.h"
#include "roles/RoleRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Limits what one frame adds to the clocks: after a hitch of 0.5 s only 0.033 s counts towards the
// next step.
constexpr float kLongestFrame = 0.033f;
constexpr float kLongTouchSeconds = 0.4f;
constexpr float kLongTouchSlop = 10;
// Names the timer, so that cancelLongTouchMonster() can unschedule the one that
// triggerLongTouchMonsterStart() set.
constexpr char kLongTouchKey[] = "longTouch";

/// Any cell of a large monster leads to it.
MonsterBase* monsterOn(Vec2 cell) {
    const GameLogic* run = GameLogic::getInstance();
    switch (MapManager::getInstance()->getOccupyTypeAtCoord(cell)) {
        case OccupyType::Monster:
        case OccupyType::Boss:
        case OccupyType::EventMonster: return run->getMonsterForVec(cell);
        case OccupyType::MonsterPart:
        case OccupyType::BossPart: {
            // A part's cell holds an event, not the monster; the first related coordinate is the
            // cell under which the monster is looked up.
            const EventObject* part = run->getEventForVec(cell);
            if (!part || part->relatedCoordinates.empty()) return nullptr;
            return run->getMonsterForVec(part->relatedCoordinates.front());
        }
        default: return nullptr;
    }
}

}  // namespace

GameUiLayer* GameUiLayer::create(GameUiInterface* steered) {
    auto* layer = make<GameUiLayer>();
    // Set before initUi(), which builds the controls. The pointer must stay valid until the layer
    // has left, as onExit() still calls stopMoving() through it.
    layer->uiInterface = steered;
    layer->initUi();
    return layer;
}

float GameUiLayer::stepInterval() {
    // A moveTime of zero, within a small tolerance, means that no buff sets the pace; a value such
    // as 0.2 replaces the plain step time outright.
    const float buffed = TolmBuffManager::getInstance()->moveTime;
    return std::abs(buffed) > 1e-6f ? buffed : kPlainStepSeconds;
}

void GameUiLayer::initUi() {
    setOperationType(GameController::getOperationType());
    TouchListener* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) { return beginTouch(touch.location); };
    touches->moved = [this](const Touch& touch) { moveTouch(touch.location); };
    touches->ended = touches->cancelled = [this](const Touch& touch) { endHandle(touch.location); };
    schedule("trigger", 0, [this](float dt) { trigger(dt); });
}

void GameUiLayer::onEnter() {
    Layer::onEnter();
    fadeRocker();
}

void GameUiLayer::onExit() {
    Layer::onExit();
    fadeRocker();
    // fadeRocker() lets the finger go in Click mode only, so the joystick modes need this.
    touchHeld = false;
}

void GameUiLayer::setOperationType(OperationType operation) {
    configuredOperationType = operationType = operation;
    buildControls();
}

void GameUiLayer::buildControls() {
    Hero* hero = GameLogic::getInstance()->getHero();
    // Confusion wins over the mode just asked for; without a hero the plain controls are built.
    if (hero && hero->judgeConfuse())
        enterConfuse();
    else
        initHandleUi();
}

void GameUiLayer::open() {
    inputEnabled = true;
    showRocker();
}

void GameUiLayer::close() {
    inputEnabled = false;
    fadeRocker();
}

void GameUiLayer::fadeRocker() {
    discard(clickBuff);
    longTouchPending = false;
    longTouchMonster.reset();
    // A finger that stays on the joystick steers on once the hero is free again.
    if (operationType == OperationType::Click) touchHeld = false;
    // The next step has to wait a full interval again after the controls return.
    stepAccumulator = 0;
    if (rocker) {
        rocker->stopAllActions();
        rocker->setVisible(false);
    }
    stopMoving();
}

void GameUiLayer::stopMoving() {
    if (uiInterface) uiInterface->stopMoving();
}

void GameUiLayer::trigger(float dt) {
    if (!inputEnabled) return;
    dt = std::min(dt, kLongestFrame);
    // This clock runs whenever input is open, the other only while a step is wanted: in Click mode
    // at all times, otherwise under a held finger. With an interval of 0.2 s and frames of 0.016
    // s, the 13th frame brings 0.208 and the step.
    timeSinceStep += dt;
    if (operationType != OperationType::Click && !touchHeld) return;
    stepAccumulator += dt;
    if (stepAccumulator <= stepInterval()) return;

    const bool stepped = operationType == OperationType::Click    ? handleClick()
                         : operationType == OperationType::Rocker ? handleRockerNew(touchNowPos, true)
                                                                  : handleClickConfuse(touchNowPos, true);
    // A step that was not taken leaves the clock full, so the next frame tries again.
    if (stepped) stepAccumulator = timeSinceStep = 0;
}

bool GameUiLayer::beginTouch(Vec2 point) {
    if (!inputEnabled) return false;
    touchStartPos = touchNowPos = point;
    touchHeld = true;
    // Also clears monsterBoxShown, which outlasts the lift of the finger that opened the box and
    // would otherwise swallow this touch's tap.
    cancelLongTouchMonster();
    if (GameLayer* screen = GameLayer::getInstance()) screen->dismissMonsterBoxLayer();

    if (operationType == OperationType::Click) {
        clickArmed = true;
        clickStart();
    } else {
        stepAccumulator = 0;
        const bool stepDue = rocker && rocker->isVisible() && timeSinceStep > stepInterval();
        if (stepDue && operationType == OperationType::Rocker) {
            handleRockerNew(point, false);
            // The joystick has only been aimed so far; a clock filled to the brim lets trigger()
            // take the step on the next frame.
            stepAccumulator = stepInterval();
        } else if (stepDue) {
            handleClickConfuse(point, true);
        }
    }
    triggerLongTouchMonsterStart();
    return true;
}

void GameUiLayer::moveTouch(Vec2 point) {
    if (!inputEnabled) return;
    touchNowPos = point;
    switch (operationType) {
        // Moves only aim, hence doMove is false; trigger() keeps the pace of the steps.
        case OperationType::Rocker: handleRockerNew(point, false); break;
        case OperationType::ConfusedClick: handleClickConfuse(point, false); break;
        case OperationType::Click: clickMove(); break;
    }
    if (longTouchPending && point.distance(touchStartPos) > kLongTouchSlop) cancelLongTouchMonster();
}

void GameUiLayer::endHandle(Vec2 point) {
    longTouchPending = touchHeld = false;
    // The timer may still fire, but with no monster set it does nothing.
    longTouchMonster.reset();
    if (rocker && operationType == OperationType::Rocker) rocker->resetArrowScales();

    if (operationType == OperationType::Click) {
        // The lift that ends a long touch with the box shown is not a tap.
        if (!monsterBoxShown && inputEnabled) triggerClick(point);
    } else if (!monsterBoxShown) {
        releaseRocker(point);
    }
    if (uiInterface && operationType != OperationType::Click) {
        // Letting go of the joystick stops the hero, whereas a tapped path walks on after the
        // lift.
        stopMoving();
        stepAccumulator = 0;
    }
}

void GameUiLayer::triggerLongTouchMonsterStart() {
    longTouchMonster = monsterOn(coverPostionToMapCoord(touchStartPos));
    if (!longTouchMonster) return;
    longTouchPending = true;
    scheduleOnce(kLongTouchKey, kLongTouchSeconds, [this](float) { triggerLongTouchMonsterEnd(); });
}

void GameUiLayer::triggerLongTouchMonsterEnd() {
    GameLayer* screen = GameLayer::getInstance();
    // The monster is held weakly and may have gone or hidden during the wait.
    if (!screen || !longTouchMonster || longTouchMonster->state == MonsterState::Hidden) return;
    if (!MapManager::getInstance()->getTileDataAtCoord(coverPostionToMapCoord(touchNowPos))) return;
    screen->showMonsterBoxLayerWithMonster(longTouchMonster);
    monsterBoxShown = true;
}

void GameUiLayer::cancelLongTouchMonster() {
    longTouchPending = monsterBoxShown = false;
    longTouchMonster.reset();
    unschedule(kLongTouchKey);
}
