#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Events.h"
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

    MapUpdateEvents() = default;
    MapUpdateEvents(const MapUpdateEvents&) = delete;
    MapUpdateEvents& operator=(const MapUpdateEvents&) = delete;
    ~MapUpdateEvents();

    // Update events (MapUpdateEvents.cpp): kMapUpdate redraws cells, kTileOccupyUpdate creates what stands on them and
    // kAtlasMapUpdate repaints the minimaps. They go out through the engine's dispatcher, which delivers them at once,
    // to the callbacks registered under their names. An owner removes its callbacks before it goes.

    /// Hands each update event that carries its cells to the callbacks registered under its name; done once, as the
    /// map manager is made.
    void setUpEventListeners();

    void sendMapDataUpdateEvent(const std::string& name, TileDatas tiles, bool isAnimated, float duration);
    void addMapDataUpdateListener(const std::string& name, UpdateCallback callback, const void* owner);
    void removeListener(const void* owner);
    void removeListener(const char* name);
    void removeAllListeners();

private:
    std::map<std::string, std::map<const void*, std::vector<UpdateCallback>>> mapDataUpdateListeners;
    std::vector<engine::RefPtr<engine::Listener>> relays_;
};
