/*
 * Gives the default lookups empty containers to return by reference.
 */
#include "managers/run/FloorObjects.h"

const FloorObjects::List<TreasureItem>& FloorObjects::treasures() const {
    // Static, because the returned reference must outlive the call.
    static const List<TreasureItem> none;
    return none;
}

const CoordMap<FloorObjects::List<TriggerObjectNode>>& FloorObjects::traps() const {
    static const CoordMap<List<TriggerObjectNode>> none;
    return none;
}
