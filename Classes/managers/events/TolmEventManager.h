#pragma once

#include "engine/core/Geometry.h"

/// The events of floors, the town and the pond.
class TolmEventManager {
public:
    static TolmEventManager* getInstance();

    /// Plays the puff that covers an object's appearance on a cell.
    void showCommonCoverLoopOne(engine::Vec2 cell);

    /// An NPC or an event waits to appear where the event's monster dies.
    bool pendingTransmit = false;
    /// Seconds that the floor waits before it places that object.
    float transmitDelay = 0;
};
