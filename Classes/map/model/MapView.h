#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"

/// What the floor needs of the pictures that show it: the map layer and its backdrop, the minimaps and the screen
/// around them. The map's view serves it from the launch on; without it, or while no floor is on screen, every order
/// does nothing, as in the town, during loading and in tests without a floor.
class MapView {
public:
    virtual ~MapView() = default;

    virtual bool onScreen() const { return false; }

    // The hero and what he sees.

    /// The minimaps follow the hero to his new cell, and the stairs button is brought up to date.
    virtual void followHero(engine::Vec2 /*cell*/) {}
    /// What stands on the hero's cell reacts to him.
    virtual void triggerAt(engine::Vec2 /*cell*/) {}
    /// Shows the objects, traps and backdrop within the hero's sight and hides the others.
    virtual void showWhatIsInSight() {}

    // The minimaps.

    virtual void openFog(const Coords& /*cells*/) {}
    virtual void openFogCircle(engine::Vec2 /*centre*/, int /*radius*/) {}
    virtual void redrawCell(TileData* /*tile*/) {}
    /// The small minimap only repaints its fog when its window is placed, here around `centre`.
    virtual void placeMiniMapWindow(engine::Vec2 /*centre*/) {}
    virtual void showBackRoomEntrance() {}

    // What items do to the floor.

    /// The spell over the hero's head, then the large minimap points at the chest; kNoCoord when none was found.
    virtual void pointOutTreasure(engine::Vec2 /*cell*/) {}
    /// The spell over the hero's head, the traps of the cells breaking, and then those cells' traps redrawn.
    virtual void showTrapsDisarmed(const Coords& /*cells*/) {}

    // The screen around the floor.

    virtual void shakeCamera(int /*cycles*/, float /*amplitude*/) {}
    virtual bool hasControls() const { return false; }
    /// Whether the player could walk from one cell to the other.
    virtual bool findsPath(engine::Vec2 /*from*/, engine::Vec2 /*to*/) const { return false; }
};

/// The map's view, or else the silent one.
inline MapView& mapView() { return Served<MapView>::get(); }
/// The map's view registers itself here; null goes back to the silent one.
inline void serveMapView(MapView* view) { Served<MapView>::serve(view); }
