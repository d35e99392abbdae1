#pragma once

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"
#include "map/objects/TriggerObjectData.h"

/// A trap on the floor.
class TriggerObjectNode : public engine::Node {
public:
    enum class State { Armed, Fired, Warning };

    static TriggerObjectNode* create(TriggerObjectData* data);

    void setData(TriggerObjectData* data);
    TriggerObjectData* getData() const { return data_; }
    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate_; }
    State getState() const { return state_; }

    /// False when the trap cannot fire now.
    bool trigger();
    void rangeDamageCheck();
    void playTriggerSound();

    /// The cells of the monsters whose trap areas hold this trap; it goes when the last of them does.
    Coords ownerCoords;

private:
    engine::RefPtr<TriggerObjectData> data_;
    engine::Vec2 coordinate_;
    State state_ = State::Armed;
};
