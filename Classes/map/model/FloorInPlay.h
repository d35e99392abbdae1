#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Served.h"

struct TileData;

/// What the cells, the floor's record and the path search ask of the floor being played. The map manager serves it
/// from its start; until then there is no floor, so there is no cell, none is in sight and the hero stands nowhere.
class FloorInPlay {
public:
    static constexpr engine::Vec2 kNoCoord{-1, -1};

    virtual ~FloorInPlay() = default;

    virtual TileData* tileAt(engine::Vec2 /*coord*/) const { return nullptr; }
    /// Whether the fog over the cell has been opened.
    virtual bool isInVision(engine::Vec2 /*coord*/) const { return false; }
    /// The cell on which the floor last noted the hero.
    virtual engine::Vec2 heroCoord() const { return kNoCoord; }
};

inline FloorInPlay& floorInPlay() { return Served<FloorInPlay>::get(); }
inline void serveFloorInPlay(FloorInPlay* floor) { Served<FloorInPlay>::serve(floor); }
