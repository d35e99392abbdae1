#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Table;
}

/// The definition of an ornament on a wall or on the ground.
class MapObjectData : public engine::Ref {
public:
    static constexpr int kWallObject = 0;
    static constexpr int kGroundObject = 1;
    static constexpr int kNoType = 999;

    static MapObjectData* create(const engine::Table& entry);

    int id = 0;
    std::string name;     ///< a sprite frame ending in ".png", or the stem of a skeleton
    int probability = 0;  ///< percent of the suitable cells that get it
    int type = kNoType;
    engine::Vec2 offset;
    engine::Size size{1, 1};  ///< in cells
    bool repeat = false;
    bool trigger = false;  ///< it reacts when the hero steps on it
    bool onGround = false;
};
