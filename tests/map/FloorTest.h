#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "map/model/MapManager.h"
#include "tests/state/StateTest.h"

namespace engine {
inline void PrintTo(const Vec2& point, std::ostream* out) { *out << '(' << point.x << ',' << point.y << ')'; }
}  // namespace engine

/// A new game's save and the sample tables, with ways to put a generated or a drawn floor in place.
class FloorTest : public StateTest {
protected:
    using Vec2 = engine::Vec2;

    static MapManager& map() { return *MapManager::getInstance(); }
    static MapData& floor() { return *map().mapData; }
    static TileData& at(Vec2 coord) { return *map().getTileDataAtCoord(coord); }

    static void choose(TOLM_MODE mode, int difficulty = 1) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
            EXPECT_TRUE(game().setChooseDifficulty(mode, difficulty));
        }
        map().cleanUpAllMapCaches();
        map().setUpConfigs();
    }

    static MapData& enter(int number) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(number));
        }
        return *map().getMapData(number);
    }

    /// A floor in the characters of the drawn floors, top row first, with (0, 0) in its bottom left corner.
    static void draw(std::vector<std::string_view> rows, MapConfig config = {}) {
        const FloorLayout layout{std::move(rows)};
        config.setSize(layout.width(), layout.height());
        map().generateMap(layout, config);
    }

    /// An empty room whose walls are the rim of the grid.
    static void drawRoom(int side, MapConfig config = {}) {
        const std::string wall(static_cast<std::size_t>(side), 'x');
        const std::string inside = 'x' + std::string(static_cast<std::size_t>(side - 2), '.') + 'x';
        std::vector<std::string_view> rows(static_cast<std::size_t>(side), inside);
        rows.front() = rows.back() = wall;
        draw(rows, std::move(config));
    }

    static void clearFog() { map().recalculateShadowRectForOpenningShadowAtCoord({}, 200); }

    static Coords cellsWith(OccupyType occupant) {
        Coords coords;
        for (const TileData* tile : floor().tileDatas)
            if (tile->occupyType == occupant) coords.push_back(tile->coord());
        return coords;
    }

    /// The cells that the hero can get to or bump into, fighting his way through monsters.
    static std::set<const TileData*> withinReach() {
        std::set<const TileData*> reached{&at(floor().entrance())};
        Coords open{floor().entrance()};
        while (!open.empty()) {
            const Vec2 from = open.back();
            open.pop_back();
            for (const Direction side : kDirections) {
                const TileData* tile = map().getTileDataAtCoord(MapManager::getOffsetCoordtAtDirection(from, side, 1));
                if (tile && reached.insert(tile).second && tile->isReachableTile()) open.push_back(tile->coord());
            }
        }
        return reached;
    }

    static void layTrap(Vec2 coord, int trapID) { at(coord).triggerObjectID.push_back(trapID); }

    // From sample/areas/traps.py.
    static constexpr int kSpikes = 11001, kMist = 11007, kBomb = 11012, kSlimePuddle = 11014, kSlime = 1008;
};
