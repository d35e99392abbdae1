#pragma once

#include "map/model/MapTypes.h"
#include "map/model/TriggerObjectData.h"
#include "map/objects/FloorFigure.h"

/// A trap on the floor.
class TriggerObjectNode : public FloorFigure {
public:
    enum class State { Armed, Fired, Warning };

    static TriggerObjectNode* create(TriggerObjectData* data);

    void setData(TriggerObjectData* data);
    TriggerObjectData* getData() const { return data_; }
    void setUpSprites();
    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate_; }
    State getState() const { return state_; }

    /// False when the trap cannot fire now.
    bool trigger();
    /// Hurts the hero if he stands in the damage area.
    void rangeDamageCheck();
    void playTriggerSound();

    void onExit() override;

    /// The cells of the monsters whose trap areas hold this trap; it goes when the last of them does.
    Coords ownerCoords;

private:
    void warn();
    void fire();
    void finishFiring();
    void leaveFloorState();

    engine::RefPtr<TriggerObjectData> data_;
    engine::Vec2 coordinate_;
    State state_ = State::Armed;
    const char* idleClip_ = "idle";
    /// The blast of a trap that reaches beyond its cell. It is on the floor view only while it plays.
    engine::RefPtr<engine::Skeleton> effect_;
};
