#pragma once

#include <algorithm>
#include <span>

#include "map/model/TileData.h"

/// What one character of a drawn floor or room makes of its cell.
struct Glyph {
    char character;
    OccupyType occupant = OccupyType::None;  ///< None leaves what is there, such as part of a larger object
    int objectID = 0;
    TileType type = TileType::Floor;
};

using Legend = std::span<const Glyph>;

/// Changes the cell as the legend says; a character that it lacks changes nothing.
inline void stamp(Legend legend, char character, TileData& tile) {
    const auto glyph = std::ranges::find(legend, character, &Glyph::character);
    if (glyph == legend.end()) return;
    tile.type = glyph->type;
    if (glyph->occupant != OccupyType::None) tile.occupyType = glyph->occupant;
    if (glyph->objectID != 0) tile.objectID = glyph->objectID;
}
