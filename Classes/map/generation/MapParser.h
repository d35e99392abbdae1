#pragma once

#include "map/model/CellGrid.h"

/// Turns a grid of solid and empty cells into the outline codes that choose the minimap's wall pieces.
class MapParser {
public:
    using Grid = CellGrid<int>;

    static constexpr int kEmptyCell = 16;

    MapParser() = delete;

    /// The sum of 1, 2, 4 and 8 for a solid neighbour above, to the right, below and to the left; 0 off the grid.
    static int getNeighbourBitsNum(const Grid& solid, int x, int y);
    static int getTileValueFor4BitsMap(const Grid& solid, int x, int y);

    static void parseAs4Bits(const Grid& solid, Grid& codes);  ///< The game never calls it.
    static int parseAs4Bits(const Grid& solid, int x, int y, Grid& codes);
    /// Both corners are included.
    static void parseAs4Bits(const Grid& solid, int x0, int y0, int x1, int y1, Grid& codes);
};
