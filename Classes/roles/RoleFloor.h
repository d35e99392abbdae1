#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"

class MonsterBase;
class TriggerObjectData;

/// What the roles need of the objects that stand on a floor: the chests, NPCs, story pages, event parts and traps
/// that a hero bumps into or steps on. The map's objects serve it from the launch on; without them a cell holds
/// nothing.
class RoleFloor {
public:
    virtual ~RoleFloor() = default;

    virtual bool hasChestAt(engine::Vec2) const { return false; }
    /// Takes up what lies on the cell; `gave` hears whether it gave anything.
    virtual void pickUp(engine::Vec2, std::function<void(bool)> /*gave*/) {}
    /// Opens the chest on the cell; `gave` hears whether it gave anything. `found` is called at once, unless the
    /// chest has only named a price, as it counts once that is paid.
    virtual void openChest(engine::Vec2, std::function<void(bool)> /*gave*/, std::function<void()> /*found*/) {}
    /// The NPC standing on the cell turns that way and talks.
    virtual void talkTo(engine::Vec2, Direction) {}
    virtual void readPage(engine::Vec2) {}
    virtual void startEvent(engine::Vec2) {}
    /// The cell of the large figure that an event part on the cell belongs to.
    virtual std::optional<engine::Vec2> ownerOfPart(engine::Vec2) const { return std::nullopt; }
    /// Springs the traps of the cell one by one; `meet` is told of each with a record, and a false answer leaves
    /// that trap unsprung.
    virtual void springTraps(engine::Vec2, const std::function<bool(TriggerObjectData*)>& /*meet*/) {}
    /// Puts the chest that a dead monster leaves, if it leaves one.
    virtual void dropChest(MonsterBase&) {}
};

inline RoleFloor& roleFloor() { return Served<RoleFloor>::get(); }
/// The map's objects serve themselves here; null goes back to none.
inline void serveRoleFloor(RoleFloor* floor) { Served<RoleFloor>::serve(floor); }
