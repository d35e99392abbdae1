#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/GameModes.h"

/// A floor drawn by hand, one character a cell, with the ids and links that its characters refer to.
/// The floor generator gives the characters their meaning.
struct FloorLayout {
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Placed {
        Cell cell;
        int id = 0;
    };
    struct Link {
        Cell one;
        Cell other;
    };

    std::vector<std::string_view> rows;  ///< top row first; rows may differ in length
    std::span<const Placed> ids = {};    ///< the boss hall's monsters, a back room's objects
    std::span<const Link> links = {};

    int width() const;
    int height() const { return static_cast<int>(rows.size()); }
    char at(int x, int y) const;                 ///< y grows upward; 0 where there is no character
    int idAt(int x, int y) const;                ///< 0 where nothing is placed
    const Cell* linkedCell(int x, int y) const;  ///< links lead both ways; null where there is none
};

namespace floor_layouts {

FloorLayout boss(TOLM_MODE mode, int difficulty, int floorCode);
FloorLayout merchant(TOLM_MODE mode);
FloorLayout tavern();  ///< floor 100000
FloorLayout backRoom(TOLM_MODE mode, int difficulty, int style);
FloorLayout eventBackRoom();

/// In percent; 0 for an id that has none.
int placementChance(int id);

}  // namespace floor_layouts
