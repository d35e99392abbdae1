#pragma once

#include "foundation/Served.h"

/// The developers' settings that a new floor obeys. The debug helper serves them once it exists; until then floors
/// are made as in play.
class FloorCheats {
public:
    virtual ~FloorCheats() = default;

    /// The first monsters of each floor get this rarity; 0 switches that off.
    virtual int forcedRarity() const { return 0; }
    /// How many of them.
    virtual int forcedRarityCount() const { return 0; }
};

inline const FloorCheats& floorCheats() { return Served<FloorCheats>::get(); }
inline void serveFloorCheats(FloorCheats* cheats) { Served<FloorCheats>::serve(cheats); }
