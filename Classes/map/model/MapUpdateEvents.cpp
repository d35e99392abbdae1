#include "map/model/MapUpdateEvents.h"

#include <utility>

#include "foundation/SharedConstants.h"

void MapUpdateEvents::sendMapDataUpdateEvent(const std::string& name, TileDatas tiles, bool isAnimated,
                                             float duration) {
    MapEventUserData event{&tiles, isAnimated, duration};
    const auto listeners = mapDataUpdateListeners[name];  // a copy: callbacks may register and remove
    for (const auto& [owner, callbacks] : listeners)
        for (const UpdateCallback& callback : callbacks) callback(&event);
}

void MapUpdateEvents::addMapDataUpdateListener(const std::string& name, UpdateCallback callback, const void* owner) {
    mapDataUpdateListeners[name][owner].push_back(std::move(callback));
}

void MapUpdateEvents::removeListener(const void* owner) {
    for (const char* name : mapUpdateEventNames) mapDataUpdateListeners[name].erase(owner);
}

void MapUpdateEvents::removeListener(const char* name) { mapDataUpdateListeners.erase(name); }

void MapUpdateEvents::removeAllListeners() { mapDataUpdateListeners.clear(); }
