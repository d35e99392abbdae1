#pragma once

#include <string>

#include "engine/render/Sprite.h"

/// The floor or wall picture of one cell.
class MapTileTerrain : public engine::Sprite {
public:
    /// Null when the map's sheet has no such picture.
    static MapTileTerrain* create(const std::string& mapName, int terrainId, int level);
    static std::string frameName(const std::string& mapName, int terrainId, int level);

    using Sprite::Sprite;

    /// Moves it to the centre of that cell.
    void setCoordinate(engine::Vec2 coord);
    bool equal(const MapTileTerrain* other) const;

    std::string name;
    std::string mapName;
    int terrainId = 0;
    int level = 1;
    engine::Vec2 coordinate;
};
