#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"

/// A service on the floor: merchant, smithy, fish pond and the others. Its id chooses its look and its screen.
class NPCNode : public engine::Node {
public:
    /// Null for an id that is no NPC.
    static NPCNode* create(int id, engine::Vec2 coord);

    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate; }
    void setOccupySize(engine::Size cells);
    void setAnchor(engine::Vec2 anchor);
    void setDirection(Direction direction);
    void setDalogueNPCDirection(bool facingRight);
    void setTriggered(bool triggered);

    /// Opens its service. `direction` is the way the hero bumped into it.
    void trigger(Direction direction);
    void actEventTrigger(std::function<void()> done);
    void beginFishPondAnim();
    void stopFishPondAnim();
    void beginDraggingAnim();
    void stopDraggingAnim();

    int npcId = 0;
    engine::Vec2 coordinate;
};
