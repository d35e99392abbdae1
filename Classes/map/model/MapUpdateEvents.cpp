/*
 * Passes floor updates from the engine's dispatcher to callbacks grouped by event name, then
 * owner. Sending posts a pointer to a local event, which the relay for that name hands on; until
 * the relays are set up, no callback is reached.
 */
#include "map/model/MapUpdateEvents.h"

#include <utility>

#include "foundation/SharedConstants.h"

MapUpdateEvents::~MapUpdateEvents() {
    // The relays capture this, so they must not outlive it.
    for (const engine::RefPtr<engine::Listener>& relay : relays_) relay->remove();
}

void MapUpdateEvents::setUpEventListeners() {
    // A second set of relays would call every callback twice per event.
    if (!relays_.empty()) return;
    for (const char* name : mapUpdateEventNames) {
        relays_.emplace_back(engine::events::listen(name, [this, name = std::string(name)](const engine::Event& event) {
            MapEventUserData* data = event.value<MapEventUserData*>(nullptr);
            if (!data) return;
            // So a callback removed during delivery can still run in this round.
            const auto listeners = mapDataUpdateListeners[name];  // a copy: callbacks may register and remove
            for (const auto& [owner, callbacks] : listeners)
                for (const UpdateCallback& callback : callbacks) callback(data);
        }));
    }
}

void MapUpdateEvents::sendMapDataUpdateEvent(const std::string& name, TileDatas tiles, bool isAnimated,
                                             float duration) {
    MapEventUserData event{&tiles, isAnimated, duration};
    engine::events::postValue(name, &event);
}

void MapUpdateEvents::addMapDataUpdateListener(const std::string& name, UpdateCallback callback, const void* owner) {
    mapDataUpdateListeners[name][owner].push_back(std::move(callback));
}

void MapUpdateEvents::removeListener(const void* owner) {
    for (const char* name : mapUpdateEventNames) mapDataUpdateListeners[name].erase(owner);
}

// Drops this name's callbacks for all owners; its relay stays, so later registrations still work.
void MapUpdateEvents::removeListener(const char* name) { mapDataUpdateListeners.erase(name); }

void MapUpdateEvents::removeAllListeners() { mapDataUpdateListeners.clear(); }
