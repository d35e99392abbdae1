/*
 * Carves winding corridors as random walks over the grid. makePaths digs the corridors of a whole
 * floor one walk at a time and records where each one ends in pathEnds, which makeTreasures reads.
 * makeRoom only computes cells: a centred rectangle, plus a walk through the strip on each of its
 * four sides. Both rely on makePath, which changes no tile itself and hands the cells of the walk
 * to its caller.
 */
#include <algorithm>

#include "foundation/Percent.h"
#include "map/model/CellMath.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr int kHighestTurningChance = 95;

// The result is at right angles to the heading, so a single turn never sends the walk straight
// back.
Direction turnFrom(Direction heading) {
    constexpr std::array kVertical{Direction::Up, Direction::Down};
    constexpr std::array kHorizontal{Direction::Right, Direction::Left};
    return anyOf(heading == Direction::Right || heading == Direction::Left ? kVertical : kHorizontal);
}

// The upper edges are exclusive: in a bound that starts at x 2 and is 5 wide, x ends up between 2
// and 6.
Vec2 keptInside(Vec2 coord, const Rect& bound) {
    return {std::max(bound.minX(), std::min(coord.x, bound.maxX() - 1)),
            std::max(bound.minY(), std::min(coord.y, bound.maxY() - 1))};
}

}  // namespace

void MapManager::makePaths() {
    const Rect bound = getContentBound();
    pathEnds.clear();
    for (int walk = 0; walk < config_.extendingTime; ++walk) {
        // Every walk but the first branches off the others, so the floor is always in one piece.
        const TileData* branch = getRandomTileData(mapData->usedTileDatas);
        const Vec2 start = branch ? branch->coord() : XqUtils::getRandomVec(bound);
        const int steps = XqUtils::getRandomInt(config_.extendingStepMin, config_.extendingStepMax);
        const Coords path =
            makePath(start, bound, steps, config_.basicTurningChance, config_.increasingTurningChance, false);
        for (TileData* tile : tilesAt(path)) makeTile(tile, TileType::Floor, 1);
        // An empty bound yields an empty path, on which back() would be undefined.
        if (!path.empty()) pathEnds.push_back(path.back());
    }
}

Coords MapManager::makePath(Vec2 start, const Rect& bound, int steps, int basicTurningChance,
                            int increasingTurningChance, bool extend) const {
    if (bound.isEmpty()) return {};
    // The start goes in as given, whereas the steps after it are forced into the bound.
    Coords path{start};
    Vec2 at = start;
    Direction heading = getRandomDirection();
    int straightSteps = 0;
    for (int step = 0; step < steps; ++step) {
        // With 20 and 10 the chance runs 20, 30, 40 percent while the walk goes straight, and
        // begins at 20 again after a turn.
        const int chance = basicTurningChance + increasingTurningChance * straightSteps++;
        if (rollPercent(std::min(chance, kHighestTurningChance))) {
            heading = turnFrom(heading);
            straightSteps = 0;
        }
        at = keptInside(neighbourCell(at, heading), bound);
        appendOnce(path, at);
    }

    const TileData* beyond = extend ? getTileDataAtCoord(neighbourCell(path.back(), heading)) : nullptr;
    if (beyond && (beyond->type == TileType::Wall || beyond->occupyType == OccupyType::Light))
        path.push_back(beyond->coord());
    return path;
}

Coords MapManager::makeRoom(const Rect& rect, Size roomSize, EdgeInsets insets) const {
    const Cell origin = rect.origin;
    const Cell outer = Vec2{rect.size.width, rect.size.height};
    const Cell inner = Vec2{roomSize.width, roomSize.height};
    const int padX = (outer.x - inner.x) / 2;
    const int padY = (outer.y - inner.y) / 2;
    // An odd spare cell goes to the right and the top: 10 cells around a room of 5 leave padX 2
    // and restX 3.
    const int restX = outer.x - padX - inner.x;
    const int restY = outer.y - padY - inner.y;
    const int x0 = origin.x + padX, x1 = x0 + inner.x - 1;
    const int y0 = origin.y + padY, y1 = y0 + inner.y - 1;

    Coords coords;
    forEachCell({x0, y0, inner.x, inner.y}, [&](int x, int y) {
        if (x != origin.x + outer.x - 1) coords.emplace_back(x, y);
    });

    const int sideBottom = origin.y + insets.bottom;
    const int sideHeight = outer.y - insets.top - insets.bottom;
    // Each start cell touches a corner of the room from outside. A strip without width or height
    // gives an empty path, so that side simply gets no corridor.
    const std::pair<Vec2, Rect> corridors[] = {
        {{x0 - 1, y0}, {origin.x + insets.left, sideBottom, padX - insets.left, sideHeight}},
        {{x1 + 1, y1}, {x1 + 1, sideBottom, restX - insets.right, sideHeight}},
        {{x0, y0 - 1}, {x0, sideBottom, inner.x, padY - insets.bottom}},
        {{x1, y1 + 1}, {x0, y1 + 1, inner.x, restY - insets.top}},
    };
    for (const auto& [start, bound] : corridors) {
        const Coords path = makePath(start, bound, 10, 20, 10, false);
        coords.insert(coords.end(), path.begin(), path.end());
    }
    return coords;
}
