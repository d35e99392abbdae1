#pragma once

#include <optional>

#include "foundation/Served.h"

/// What the town's NPCs ask of the dungeon's events, which stand above them. The events serve it from their first
/// use on; until then no chain has started.
class EventsView {
public:
    virtual ~EventsView() = default;

    /// The stage of an event chain; nothing for a chain that has not started.
    virtual std::optional<int> chainValue(int /*key*/) const { return std::nullopt; }
};

inline const EventsView& eventsView() { return Served<EventsView>::get(); }
inline void serveEventsView(EventsView* view) { Served<EventsView>::serve(view); }
