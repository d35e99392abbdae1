#pragma once

#include "engine/scene/Layer.h"
#include "map/model/MapTypes.h"
#include "roles/hero/HeroTypes.h"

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

    void setOperationType(OperationType operation);
    void enterConfuse();
    void open();
    void close();
    void showRocker();
    void fadeRocker();
    /// Forgets the tapped path.
    void clearClickVec();
    /// Walks to a cell after a delay, as if it had been tapped.
    void gotoPosition(engine::Vec2 cell, float delay);
    /// Starts with `from`; empty when there is no way.
    Coords findPath(engine::Vec2 from, engine::Vec2 to);
    void translateEnd();
};
