#pragma once

#include <deque>

#include "engine/input/Events.h"
#include "engine/scene/Layer.h"
#include "map/model/MapTypes.h"
#include "roles/hero/HeroTypes.h"

namespace engine {
class Skeleton;
}
class MonsterBase;
class Rocker;

/// What the input layer steers.
class GameUiInterface {
public:
    virtual MoveResult uiOperationMove(Direction direction, OperationType operation) = 0;
    virtual void stopMoving() = 0;

protected:
    ~GameUiInterface() = default;
};

/// Turns the joystick or taps on the floor into one step of the hero per step time.
class GameUiLayer : public engine::Layer {
public:
    static GameUiLayer* create(GameUiInterface* steered);
    /// Seconds that a step takes, with the buffs that change the hero's speed.
    static float stepInterval();

    void onEnter() override;
    void onExit() override;

    // The mode (GameUiLayer.cpp, GameUiLayerRocker.cpp).
    void setOperationType(OperationType operation);
    OperationType getOperationType() const { return operationType; }
    void enterConfuse();

    // Blocking (GameUiLayer.cpp, GameUiLayerClick.cpp, GameUiLayerRocker.cpp).
    void open();
    void close();
    bool isOpen() const { return inputEnabled; }
    void showRocker();
    /// Hides the controls and stops the hero, but keeps the tapped path.
    void fadeRocker();
    /// Forgets the tapped path.
    void clearClickVec();

    // Paths (GameUiLayer.cpp, GameUiLayerClick.cpp).
    /// Walks to a cell after a delay, as if it had been tapped.
    void gotoPosition(engine::Vec2 cell, float delay);
    /// Starts with `from`; empty when there is no way.
    Coords findPath(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 coverPostionToMapCoord(engine::Vec2 point) const;

    /// Points a novice at his first step.
    void translateEnd();
    /// Paces the steps; runs every frame.
    void trigger(float dt);

private:
    void initUi();
    void buildControls();
    void stopMoving();
    bool beginTouch(engine::Vec2 point);
    void moveTouch(engine::Vec2 point);
    void endHandle(engine::Vec2 point);

    // The long touch on a monster (GameUiLayer.cpp).
    void triggerLongTouchMonsterStart();
    void triggerLongTouchMonsterEnd();
    void cancelLongTouchMonster();

    // The joystick (GameUiLayerRocker.cpp). The handlers answer whether a step was taken.
    void initHandleUi();
    void initRockerNew();
    void rebuildRockerInPlace();
    bool handleRockerNew(engine::Vec2 pos, bool doMove);
    bool handleClickConfuse(engine::Vec2 pos, bool doMove);
    Direction aim(engine::Vec2 pos, bool animated);
    bool steer(Direction direction);
    void releaseRocker(engine::Vec2 pos);
    void triggerRockerNew(engine::Vec2 pos);
    void startClickRocker(engine::Vec2 centre);
    void startClickConfuse();
    void refreshRockerNewStatus();
    void refreshClickConfuseStatus();

    // Tap to move (GameUiLayerClick.cpp).
    void clickStart();
    void clickMove();
    void triggerClick(engine::Vec2 point);
    bool handleClick();
    void runClickBuff();
    engine::Skeleton* placeMarker(bool loop, float headStart);
    void createGuide();

    GameUiInterface* uiInterface = nullptr;
    bool inputEnabled = true;
    OperationType configuredOperationType = OperationType::Rocker;
    OperationType operationType = OperationType::Rocker;  ///< The mode in force.
    bool confusedMode = false;
    float timeSinceStep = 0;
    float stepAccumulator = 0;  ///< Time during which a step has been wanted.

    bool touchHeld = false;
    engine::Vec2 touchStartPos;
    engine::Vec2 touchNowPos;
    Rocker* rocker = nullptr;

    bool clickArmed = false;
    engine::Vec2 clickTargetCell;
    std::deque<engine::Vec2> clickVec;
    engine::Vec2 pathOrigin;
    engine::Vec2 pathTarget;
    engine::RefPtr<engine::Skeleton> clickBuff;
    engine::RefPtr<engine::Skeleton> guideMarker;

    bool longTouchPending = false;
    bool monsterBoxShown = false;
    engine::WeakRef<MonsterBase> longTouchMonster;
};
