#include "map/model/AStarFindPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "map/model/Direction.h"
#include "map/model/FloorInPlay.h"
#include "map/model/TileData.h"

using namespace engine;

namespace {

constexpr int kStepCost = 10;

int costBetween(Vec2 a, Vec2 b) { return static_cast<int>(kStepCost * (std::abs(a.x - b.x) + std::abs(a.y - b.y))); }

bool holdsVisibleTrap(const TileData& tile) {
    return std::ranges::any_of(tile.triggerObjectDatas, [](const auto& trap) { return trap->not_hide; });
}

/// Only the last cell of a path may be occupied: the hero walks up to a monster or a chest, never through it.
bool mayEnter(Vec2 coord, Vec2 target, bool avoidVisibleTraps) {
    const TileData* tile = floorInPlay().tileAt(coord);
    if (!tile || AStarFindPath::isCanReachable(tile)) return false;
    if (avoidVisibleTraps && holdsVisibleTrap(*tile)) return false;
    return coord == target || !tile->isObstruct();
}

}  // namespace

PathBlock* AStarFindPath::AStarFindTarget(Vec2 start, Vec2 target, bool avoidVisibleTraps) {
    Blocks open{createPathBlock(start, start, target)};
    Blocks closed;
    while (PathBlock* current = getMinFPathBlock(open)) {
        std::erase(open, current);
        closed.push_back(current);
        for (PathBlock* next : getSurroundPathBlock(current, target)) {
            if (!mayEnter(next->coord, target, avoidVisibleTraps)) continue;
            if (isExistInList(closed, next) || isExistInList(open, next)) continue;
            next->parent = current;
            open.push_back(next);
        }
        if (PathBlock* reached = findPathBlock(open, target)) return reached;
    }
    return avoidVisibleTraps ? AStarFindTarget(start, target, false) : nullptr;
}

void AStarFindPath::getPathArr(const PathBlock* block, Coords& coords) {
    if (!block) logInfo("AStarFindPath::getPathArr   no find path");
    Coords backwards;
    for (; block; block = block->parent) backwards.push_back(block->coord);
    coords.insert(coords.end(), backwards.rbegin(), backwards.rend());
}

bool AStarFindPath::isCanReachable(const TileData* tile) {
    const bool solidWall = tile->type == TileType::Wall && tile->backRoomType != BackRoomType::Entrance;
    return solidWall || tile->occupyType == OccupyType::Light || tile->occupyType == OccupyType::Barrier;
}

PathBlock* AStarFindPath::createPathBlock(Vec2 from, Vec2 coord, Vec2 target) {
    auto* block = make<PathBlock>();
    block->coord = coord;
    block->G = costBetween(from, coord);
    block->H = costBetween(coord, target);
    block->F = block->G + block->H;
    return block;
}

std::array<PathBlock*, 4> AStarFindPath::getSurroundPathBlock(const PathBlock* block, Vec2 target) {
    const auto towards = [&](Direction side) {
        return createPathBlock(block->coord, neighbourCell(block->coord, side), target);
    };
    return {towards(Direction::Up), towards(Direction::Down), towards(Direction::Left), towards(Direction::Right)};
}

PathBlock* AStarFindPath::getMinFPathBlock(const Blocks& blocks) {
    return blocks.empty() ? nullptr : *std::ranges::min_element(blocks, {}, &PathBlock::F);
}

PathBlock* AStarFindPath::findPathBlock(const Blocks& blocks, Vec2 coord) {
    const auto found = std::ranges::find(blocks, coord, &PathBlock::coord);
    return found == blocks.end() ? nullptr : *found;
}

bool AStarFindPath::isExistInList(const Blocks& blocks, const PathBlock* block) {
    return findPathBlock(blocks, block->coord) != nullptr;
}
