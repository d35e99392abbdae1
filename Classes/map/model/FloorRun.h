#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Table.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"

/// What the floor needs of the run that is played on it: the hero, the roles and objects on its cells, the events,
/// the story and the tavern. The run serves it from the launch on; without it a floor is made and changed as if
/// nobody played on it.
class FloorRun {
public:
    virtual ~FloorRun() = default;

    // The hero.

    /// Where the hero says he is, which runs ahead of the floor's own note during a step; none without a hero.
    virtual std::optional<engine::Vec2> heroCell() const { return std::nullopt; }
    /// The hero's level as he plays.
    virtual int heroLevel() const { return 1; }
    /// The level kept in the save, which the run's event plans go by.
    virtual int savedHeroLevel() const { return 1; }
    virtual bool inTavern() const { return false; }
    /// A buff lets the hero smell the services and the secret room of a floor.
    virtual bool smellsHiddenPlaces() const { return false; }

    // What stands on the cells.

    /// Whether the monster of the cell stands there in plain sight.
    virtual bool showsMonsterAt(engine::Vec2 /*cell*/) const { return false; }
    /// Makes what stands on the cells, or takes it away, fading in over `duration` seconds.
    virtual void showOccupants(const TileDatas& /*tiles*/, bool /*fade*/, float /*duration*/) {}
    /// Takes the monster of the cell off the floor.
    virtual void removeMonsterAt(engine::Vec2 /*cell*/) {}

    // The run's plans.

    /// The floor that the run plays after this one.
    virtual int floorAfter(int floor) const { return floor + 1; }

    // Events.

    /// Whether a row of "tolmEventCreate.plist" may be drawn for the hero now.
    virtual bool admitsEvent(const engine::Table& /*row*/, int /*difficulty*/, int /*heroLevel*/) const {
        return false;
    }
    /// The link at which the chain that starts with `first` stands: `first` itself unless it is a chain under way, and
    /// nothing once the chain is over.
    virtual engine::Table currentEventLink(const engine::Table& /*table*/, const engine::Table& first) const {
        return first;
    }
    /// Whether what a beaten event monster leaves behind is to wait until the monster has died; asking clears it.
    virtual bool takeTransmitPending() { return false; }
    /// How long that wait is; asking clears it.
    virtual float takeTransmitDelay() { return 0; }
    /// The puff of smoke over a cell that an event changes.
    virtual void coverCell(engine::Vec2 /*cell*/) {}

    // The story.

    /// Whether the story page exists and is still to be found.
    virtual bool pageToFind(int /*pageID*/) const { return false; }
    /// The ids of every story page, a list for each chapter in order.
    virtual std::vector<std::vector<int>> storyChapters() const { return {}; }
};

/// The run while it is served, or else nobody.
inline FloorRun& floorRun() { return Served<FloorRun>::get(); }
/// The run registers itself here; null goes back to nobody.
inline void serveFloorRun(FloorRun* run) { Served<FloorRun>::serve(run); }
