/*
 * Gives each solid cell a code from 0 to 15 for its solid neighbours and each empty cell 16,
 * writing the codes to a second grid so that the source stays unchanged while neighbours are read.
 */
#include "map/generation/MapParser.h"

int MapParser::getNeighbourBitsNum(const Grid& solid, int x, int y) {
    if (!solid.contains(x, y)) return 0;
    // Solid cells above and to the left give 1 + 8 = 9.
    return (solid.get(x, y + 1) ? 1 : 0) + (solid.get(x + 1, y) ? 2 : 0) + (solid.get(x, y - 1) ? 4 : 0) +
           (solid.get(x - 1, y) ? 8 : 0);
}

int MapParser::getTileValueFor4BitsMap(const Grid& solid, int x, int y) {
    return solid.get(x, y) ? getNeighbourBitsNum(solid, x, y) : kEmptyCell;
}

void MapParser::parseAs4Bits(const Grid& solid, Grid& codes) {
    parseAs4Bits(solid, 0, 0, solid.width() - 1, solid.height() - 1, codes);
}

int MapParser::parseAs4Bits(const Grid& solid, int x, int y, Grid& codes) {
    const int code = getTileValueFor4BitsMap(solid, x, y);
    codes.set(x, y, code);
    return code;
}

void MapParser::parseAs4Bits(const Grid& solid, int x0, int y0, int x1, int y1, Grid& codes) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) parseAs4Bits(solid, x, y, codes);
}
