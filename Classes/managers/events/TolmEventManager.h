#pragma once

/// The events of floors, the town and the pond.
class TolmEventManager {
public:
    static TolmEventManager* getInstance();

    /// An NPC or an event waits to appear where the event's monster dies.
    bool pendingTransmit = false;
    /// Seconds that the floor waits before it places that object.
    float transmitDelay = 0;
};
