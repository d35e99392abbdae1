#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "map/model/MapTypes.h"

/// A cell that the search has reached. Blocks live until the end of the frame.
struct PathBlock : engine::Ref {
    PathBlock* parent = nullptr;
    engine::Vec2 coord;
    int F = 0;
    int G = 0;  ///< the cost of the last step alone, which makes the search greedy
    int H = 0;
};

/// Finds the hero's way to a tapped cell. It heads for the target and takes the first route it finds, which need not
/// be the shortest.
class AStarFindPath {
public:
    using Blocks = std::vector<PathBlock*>;

    AStarFindPath() = delete;

    /// The target's block, whose parents lead back to the start; null when there is no way. Traps in plain sight are
    /// only crossed when nothing else leads there.
    static PathBlock* AStarFindTarget(engine::Vec2 start, engine::Vec2 target, bool avoidVisibleTraps);
    /// Appends the route that ends at the block, start first.
    static void getPathArr(const PathBlock* block, Coords& coords);
    /// True for a cell that no path can pass or end on, whatever the name suggests.
    static bool isCanReachable(const TileData* tile);

    static PathBlock* createPathBlock(engine::Vec2 from, engine::Vec2 coord, engine::Vec2 target);
    static std::array<PathBlock*, 4> getSurroundPathBlock(const PathBlock* block, engine::Vec2 target);
    static PathBlock* getMinFPathBlock(const Blocks& blocks);
    static PathBlock* findPathBlock(const Blocks& blocks, engine::Vec2 coord);
    static bool isExistInList(const Blocks& blocks, const PathBlock* block);
};
