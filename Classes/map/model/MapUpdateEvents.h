#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "map/model/MapTypes.h"

/// What an update event carries. The cells are only valid while the event is delivered.
struct MapEventUserData {
    const TileDatas* tileDatas;
    bool isAnimated;
    float duration;  ///< seconds over which new pictures fade in
};

/// The events by which the floor tells the screens what changed. Part of `MapManager`.
class MapUpdateEvents {
public:
    using UpdateCallback = std::function<void(MapEventUserData*)>;

    // Update events (MapUpdateEvents.cpp): kMapUpdate redraws cells, kTileOccupyUpdate creates what stands on them and
    // kAtlasMapUpdate repaints the minimaps. They are delivered at once. An owner removes its callbacks before it goes.

    void sendMapDataUpdateEvent(const std::string& name, TileDatas tiles, bool isAnimated, float duration);
    void addMapDataUpdateListener(const std::string& name, UpdateCallback callback, const void* owner);
    void removeListener(const void* owner);
    void removeListener(const char* name);
    void removeAllListeners();

private:
    std::map<std::string, std::map<const void*, std::vector<UpdateCallback>>> mapDataUpdateListeners;
};
